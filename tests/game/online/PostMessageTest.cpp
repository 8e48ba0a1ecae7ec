/*
 * Checks the ready-made texts for a post: the wording per priority, the difficulty words and the
 * suffix built from the settings. The texts read difficulty, score, stage and loop from
 * GameManager and Score, so Played sets these before a text is made. The fixture stores a download
 * text for the suffix and resets the settings afterwards.
 */
#include "game/online/PostMessage.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/Score.h"
#include "tests/support/GameFixture.h"

namespace {

using game::GameManager;
using game::PostMessage;

// The mark in angle brackets has to come through unchanged, as the suffix is compared whole.
constexpr const char* kDownloadText = "https://s.example/a <DL URL> https://s.example/b";
// The hashtag, one blank and the download text, written out.
constexpr const char* kSuffix = "#REDOZIZEVIDOREZ https://s.example/a <DL URL> https://s.example/b";

class PostMessageTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Settings::Set(PostMessage::kDownloadTextSetting, kDownloadText);
  }
  void TearDown() override {
    engine::Settings::Reset();
    GameFixture::TearDown();
  }
  // Difficulty, score, stage and loop as the texts read them.
  static void Played(int level, int score, int stage, int loop) {
    // The loop count can only be raised here, by asking for stage 0 until it is reached. The stage
    // must come last, because those steps move it as well.
    GameManager::SetGameLevel(level);
    game::Score::SetScore(score);
    while (GameManager::GetLoopCount() < loop) GameManager::DebugSetStageNumber(0);  // the next loop
    GameManager::DebugSetStageNumber(stage);
  }
};

TEST_F(PostMessageTest, EachPriorityGivesItsTextByteForByte) {
  Played(3, 52000, 7, 2);
  struct Case {
    int prio;
    const char* mes;
    std::string text;
  };
  // Priorities 0, 1 and 4 put the given word into the text, while 2, 3 and 5 leave it out and read
  // the game state. For priority 5, level 3 becomes "Hard", followed by loop 2, stage 7 and 52000
  // points.
  const Case cases[] = {
      {0, "AMUSEMENT COLONY", "新しいステージAMUSEMENT COLONYが出現!次のステージが楽しみだっ!!"},
      {1, "NEEDLE", "新型サブウエポンNEEDLEを獲得!この武器は最強!?"},
      {2, "unused", "Hardモードでハイスコア52000点!!やったぜっ!ますます燃えるぜっ!"},
      {3, "unused", "Hardモードで7ステージまでクリア!次のステージではどんなボスが待ち構えているか…?"},
      {4, "RING", "サブウェポンRINGのレベル強化!次のステージが楽しみだっ!!"},
      {5, "hoge", "燃える漢の合体!変形!!シューティングゲーム!!!Hardモードで2周目7ステージ到達!52000点を獲得!!"},
  };
  for (const Case& c : cases) EXPECT_EQ(PostMessage::CreateMessage(c.prio, c.mes), c.text + kSuffix) << c.prio;
  EXPECT_TRUE(log.Lines().empty()) << "a text is made without a log line";
}

TEST_F(PostMessageTest, TheMarksAreAsciiTheEllipsisOneCharacterAndTheTwoSubWeaponSpellingsDiffer) {
  Played(0, 0, 1, 1);
  const std::string newWeapon = PostMessage::CreateMessage(1, "");
  const std::string levelUp = PostMessage::CreateMessage(4, "");
  const std::string cleared = PostMessage::CreateMessage(3, "");
  // Searching backwards from position 0 can only match at the very start, so this asks whether the
  // text begins with these bytes. Spelled as UTF-8 bytes, the two forms are easy to tell apart:
  // the large e ends in A8, the small one in A7.
  EXPECT_EQ(newWeapon.rfind("\xE6\x96\xB0\xE5\x9E\x8B\xE3\x82\xB5\xE3\x83\x96\xE3\x82\xA6\xE3\x82\xA8", 0), 0u)
      << "新型サブウエ: a large e";
  EXPECT_EQ(levelUp.rfind("\xE3\x82\xB5\xE3\x83\x96\xE3\x82\xA6\xE3\x82\xA7", 0), 0u) << "サブウェ: a small e";
  // The ellipsis must be the single character E2 80 A6, with an ASCII question mark right behind
  // it.
  EXPECT_NE(cleared.find("\xE3\x81\x8B\xE2\x80\xA6?"), std::string::npos) << "か, U+2026, ASCII ?";
  EXPECT_EQ(cleared.find("..."), std::string::npos);
  for (int prio = 0; prio <= 5; ++prio) {
    const std::string text = PostMessage::CreateMessage(prio, "x");
    EXPECT_EQ(text.find("\xEF\xBC\x81"), std::string::npos) << prio << ": no full-width !";
    EXPECT_EQ(text.find("\xEF\xBC\x9F"), std::string::npos) << prio << ": no full-width ?";
  }
}

TEST_F(PostMessageTest, PriorityThreeOnStageElevenAtVeryEasy) {
  Played(0, 0, 11, 1);
  EXPECT_EQ(
      PostMessage::CreateMessage(3, ""),
      std::string("VeryEasyモードで11ステージまでクリア!次のステージではどんなボスが待ち構えているか…?") + kSuffix);
}

TEST_F(PostMessageTest, OtherPrioritiesGiveNoTextAndOneDebugLineEach) {
  for (int prio : {6, -1}) {
    // Cleared for each priority, so the single line counted below belongs to this call.
    log.Clear();
    EXPECT_EQ(PostMessage::CreateMessage(prio, "NEEDLE"), "") << prio;
    ASSERT_EQ(log.Lines().size(), 1u) << prio;
    EXPECT_EQ(log.Lines()[0].text, "Not Priority!!!");
  }
}

TEST_F(PostMessageTest, DifficultyWordsWithNormalOutsideTheFive) {
  // Levels outside 0 to 4 fall back to "Normal" and are not clamped: 5 gives "Normal", not
  // "VeryHard".
  const std::pair<int, const char*> words[] = {{-1, "Normal"}, {0, "VeryEasy"}, {1, "Easy"},   {2, "Normal"},
                                               {3, "Hard"},    {4, "VeryHard"}, {5, "Normal"}, {1000, "Normal"}};
  for (const auto& [level, word] : words) EXPECT_EQ(PostMessage::DifficultyWord(level), word) << level;
}

TEST_F(PostMessageTest, TheSuffixAndTheConsumerKeysComeFromTheSettings) {
  EXPECT_EQ(PostMessage::GetAppPostUrl(), kSuffix);
  // A key that is not set reads as an empty text.
  EXPECT_EQ(PostMessage::CONSUMER_KEY(), "");
  engine::Settings::Set(PostMessage::kConsumerKeySetting, "Key0123456789012345678");
  engine::Settings::Set(PostMessage::kConsumerSecretSetting, "Secret");
  EXPECT_EQ(PostMessage::CONSUMER_KEY(), "Key0123456789012345678");
  EXPECT_EQ(PostMessage::CONSUMER_SECRET(), "Secret");
  // Takes away the download text from SetUp too, which leaves the fixed part of the suffix.
  engine::Settings::Reset();
  EXPECT_EQ(PostMessage::GetAppPostUrl(), "#REDOZIZEVIDOREZ ") << "no download text: the hashtag and the blank";
}

}  // namespace
