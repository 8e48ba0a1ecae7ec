#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The leaderboard client: one component on a persistent object, made on first use. It registers a
// temporary user (kept in the save's text slots), posts each stage's total score with a signed
// "Authorization" header, and opens the ranking pages in the browser. The service address, product
// key and signing secret come from the settings when each request is made; without them every
// request ends at once and touches no network. Requests block the frame, bounded by the HTTP
// client's time-outs; a failure is logged in one line and the game plays on.
class GameCenterManagerAndroid : public engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "Prefab/Other/GameManagerCenterAndroid";

  static constexpr const char* LEADER_BOARD_ID = "RedoziZevidorez-";
  static constexpr const char* VERY_EASY_ID = "VERYEASY";
  static constexpr const char* EASY_ID = "EASY";
  static constexpr const char* NORMAL_ID = "NORMAL";
  static constexpr const char* HARD_ID = "HARD";
  static constexpr const char* VERY_HARD_ID = "VERYHARD";

  // The settings these come from.
  static constexpr const char* kServiceSetting = "leaderboard_url";
  static constexpr const char* kProductKeySetting = "leaderboard_product_key";
  static constexpr const char* kProductSecretSetting = "leaderboard_product_secret";

  // The service address (trailing slashes dropped) plus each path.
  static std::string USER_REGISTER_URL();
  static std::string SCORE_REGISTER_URL();
  static std::string LEADER_BOARD_URL();
  static std::string PRODUCT_KEY();
  static std::string PRODUCT_SECRET();

  // The one client, created from its template (or in code when the template is missing) and
  // kept across scenes. Null only when no world exists to hold it.
  static GameCenterManagerAndroid* GetInstance();

  void Awake() override;

  // Registers a temporary user unless the save's REGISTER slot is exactly "true".
  void SetUser();
  // Makes sure a user is registered, then posts score to the board of difficulty rank (0..4).
  void SetScore(int rank, int score);
  // Opens the ranking page of difficulty rank (0..4; any other value: the board's page).
  void ShowLeaderBoard(int rank);
  // Opens the board's page without a difficulty (spelled so by the game).
  void ShowLeaderBorad();

  static void Reset();

  // What the last request was signed with ("Authorization" header value, Base64 signature). Never
  // logged.
  std::string authorization;
  std::string signature;
  int mScore = 0;
  int mRank = 0;

 private:
  void RegisterUser();
  void RegisterScore();
  void CreateSignature(const std::string& func, const std::string& url);
  // True when the address, key and secret are all set; otherwise one debug line naming what.
  static bool ServiceReady(const char* request);

  inline static engine::Ref<GameCenterManagerAndroid> sInstance;
};

}  // namespace game
