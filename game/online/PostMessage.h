#pragma once
#include <string>

namespace game {

// The Japanese texts the player shares from the result screen: one of six, chosen by a priority
// and filled in with the difficulty, score, stage, loop and a topic word, then the game's hashtag
// and download link. The download-link text and the Twitter consumer key and secret are settings.
class PostMessage {
 public:
  static constexpr const char* POST_COMMON_MODE_DE = "モードで";
  static constexpr const char* POST_PRIORITY_1_MESSAGE_1_1 = "新しいステージ";
  static constexpr const char* POST_PRIORITY_1_MESSAGE_1_2 = "が出現!";
  static constexpr const char* POST_PRIORITY_1_MESSAGE_2 = "次のステージが楽しみだっ!!";
  static constexpr const char* POST_PRIORITY_2_MESSAGE_1_1 = "新型サブウエポン";
  static constexpr const char* POST_PRIORITY_2_MESSAGE_1_2 = "を獲得!";
  static constexpr const char* POST_PRIORITY_2_MESSAGE_2 = "この武器は最強!?";
  static constexpr const char* POST_PRIORITY_3_MESSAGE_1_2 = "ハイスコア";
  static constexpr const char* POST_PRIORITY_3_MESSAGE_1_3 = "点!!";
  static constexpr const char* POST_PRIORITY_3_MESSAGE_2 = "やったぜっ!ますます燃えるぜっ!";
  static constexpr const char* POST_PRIORITY_4_MESSAGE_1_2 = "ステージまでクリア!";
  static constexpr const char* POST_PRIORITY_4_MESSAGE_2 = "次のステージではどんなボスが待ち構えているか\u2026?";
  static constexpr const char* POST_PRIORITY_5_MESSAGE_1_1 = "サブウェポン";
  static constexpr const char* POST_PRIORITY_5_MESSAGE_1_2 = "のレベル強化!";
  static constexpr const char* POST_PRIORITY_5_MESSAGE_2 = "次のステージが楽しみだっ!!";
  static constexpr const char* POST_PRIORITY_6_MESSAGE_1 = "燃える漢の合体!変形!!シューティングゲーム!!!";
  static constexpr const char* POST_PRIORITY_6_MESSAGE_2_2 = "ステージ到達!";
  static constexpr const char* POST_PRIORITY_6_MESSAGE_2_3 = "点を獲得!!";
  static constexpr const char* POST_PRIORITY_6_MESSAGE_2_4 = "周目";
  static constexpr const char* POST_HASHTAG = "#REDOZIZEVIDOREZ";

  // The settings these come from; their values are never logged.
  static constexpr const char* kDownloadTextSetting = "share_download_text";
  static constexpr const char* kConsumerKeySetting = "twitter_consumer_key";
  static constexpr const char* kConsumerSecretSetting = "twitter_consumer_secret";

  // The share suffix: the hashtag, one blank, the download-link text.
  static std::string POST_URL();
  static std::string CONSUMER_KEY();
  static std::string CONSUMER_SECRET();

  // The share text of priority prio (0..5) with the topic word mes, from the difficulty, score,
  // stage and loop of this moment; any other priority gives "" and the line "Not Priority!!!".
  static std::string CreateMessage(int prio, const std::string& mes);
  static std::string GetAppPostUrl() { return POST_URL(); }

  // "VeryEasy" .. "VeryHard" for difficulties 0..4; "Normal" for any other value.
  static std::string DifficultyWord(int level);
};

}  // namespace game
