/*
 * Joins fixed Japanese fragments with values read from GameManager at the moment of the call.
 * CreateMessage chooses the fragments by priority, and each of its six texts ends with POST_URL.
 * That suffix, like the key and secret, is read from the settings on each call, so nothing is
 * cached here.
 */
#include "game/online/PostMessage.h"

#include <iterator>

#include "engine/core/Debug.h"
#include "engine/platform/Settings.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
// The position is the difficulty number, so reordering the words changes what is shared.
constexpr const char* kDifficultyWords[] = {"VeryEasy", "Easy", "Normal", "Hard", "VeryHard"};
constexpr const char* kUnknownDifficultyWord = "Normal";
}  // namespace

std::string PostMessage::POST_URL() {
  return std::string(POST_HASHTAG) + " " + engine::Settings::Get(kDownloadTextSetting);
}

std::string PostMessage::CONSUMER_KEY() { return engine::Settings::Get(kConsumerKeySetting); }

std::string PostMessage::CONSUMER_SECRET() { return engine::Settings::Get(kConsumerSecretSetting); }

std::string PostMessage::DifficultyWord(int level) {
  // Both ends are checked before indexing: -1 and 5 give "Normal", 4 gives "VeryHard".
  if (level < 0 || level >= static_cast<int>(std::size(kDifficultyWords))) return kUnknownDifficultyWord;
  return kDifficultyWords[level];
}

std::string PostMessage::CreateMessage(int prio, const std::string& mes) {
  const std::string level = DifficultyWord(GameManager::GetGameLevel());
  const std::string score = std::to_string(GameManager::GetScore());
  const std::string stage = std::to_string(GameManager::GetStageNumber());
  const std::string loop = std::to_string(GameManager::GetLoopCount());
  // Only priorities 0, 1 and 4 use mes; the others ignore it.
  switch (prio) {
    case 0:
      return POST_PRIORITY_1_MESSAGE_1_1 + mes + POST_PRIORITY_1_MESSAGE_1_2 + POST_PRIORITY_1_MESSAGE_2 + POST_URL();
    case 1:
      return POST_PRIORITY_2_MESSAGE_1_1 + mes + POST_PRIORITY_2_MESSAGE_1_2 + POST_PRIORITY_2_MESSAGE_2 + POST_URL();
    case 2:
      return level + POST_COMMON_MODE_DE + POST_PRIORITY_3_MESSAGE_1_2 + score + POST_PRIORITY_3_MESSAGE_1_3 +
             POST_PRIORITY_3_MESSAGE_2 + POST_URL();
    case 3:
      return level + POST_COMMON_MODE_DE + stage + POST_PRIORITY_4_MESSAGE_1_2 + POST_PRIORITY_4_MESSAGE_2 + POST_URL();
    case 4:
      return POST_PRIORITY_5_MESSAGE_1_1 + mes + POST_PRIORITY_5_MESSAGE_1_2 + POST_PRIORITY_5_MESSAGE_2 + POST_URL();
    case 5:
      // Difficulty 2, loop 1, stage 3 and score 500 give "Normalモードで1周目3ステージ到達!500点を獲得!!" between
      // the opening slogan and the suffix.
      return POST_PRIORITY_6_MESSAGE_1 + level + POST_COMMON_MODE_DE + loop + POST_PRIORITY_6_MESSAGE_2_4 + stage +
             POST_PRIORITY_6_MESSAGE_2_2 + score + POST_PRIORITY_6_MESSAGE_2_3 + POST_URL();
    default:
      engine::Debug::Log("Not Priority!!!");
      return "";
  }
}

}  // namespace game
