/*
 * Registers a temporary user with a leaderboard service, posts signed scores and opens the ranking
 * pages. SetScore makes sure of the registration first; RegisterUser puts the user id, the user
 * number and a flag into PlayerData, and RegisterScore reads the id back from there. Both requests
 * take their header from the authorization member, so CreateSignature must run just before with
 * the same method and address. The address, key and secret come from the settings, and a request
 * lacking one is skipped with a log line. A failed request is logged and not repeated, but the
 * next SetScore tries a missing registration again.
 */
#include "game/online/GameCenterManagerAndroid.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Guid.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/HmacSha1.h"
#include "engine/net/HttpClient.h"
#include "engine/net/PercentEncoding.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "game/core/PlayerData.h"

namespace game {
namespace {

using UserKey = PlayerData::USER_DATA_KEY;
constexpr const char* kLogPrefix = "GameCenterManagerAndroid: ";
// Written to the REGISTER slot and compared with it; any other text, or none, counts as not
// registered.
constexpr const char* kRegisteredText = "true";

// For " ab " the first kept place is 1 and the last 2, so two characters are taken. A text of
// blanks alone gives an empty one.
std::string Trim(const std::string& text) {
  constexpr const char* kBlanks = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ServiceAddress() {
  // Trailing slashes are dropped because the paths appended below begin with one. A setting of
  // only blanks or slashes ends up empty and so counts as not set.
  std::string address = Trim(engine::Settings::Get(GameCenterManagerAndroid::kServiceSetting));
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

// The difficulty word of rank 0..4; empty for any other value.
std::string DifficultyWord(int rank) {
  // The rank is the index into this table, so the order of the words must not change.
  static constexpr const char* kWords[] = {GameCenterManagerAndroid::VERY_EASY_ID, GameCenterManagerAndroid::EASY_ID,
                                           GameCenterManagerAndroid::NORMAL_ID, GameCenterManagerAndroid::HARD_ID,
                                           GameCenterManagerAndroid::VERY_HARD_ID};
  return rank >= 0 && rank < 5 ? kWords[rank] : "";
}

// Takes ASCII digits only; an empty text, a sign or a decimal point is refused.
bool IsDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The id goes unescaped into the score body's quotes, so it may hold nothing that JSON would quote.
bool IsUserId(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '-' && c != '_') return false;
  }
  return true;
}

// The user number as decimal digits, from a JSON whole number at or above 0 or a text of digits;
// empty for anything else.
std::string UserNumberText(const nlohmann::json& value) {
  // Must come before the integer test, which is true for unsigned values as well: one above the
  // signed 64-bit range would be misread there. A fraction such as 12.0 matches neither test and
  // gives an empty text.
  if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
  if (value.is_number_integer()) {
    const std::int64_t number = value.get<std::int64_t>();
    return number >= 0 ? std::to_string(number) : std::string();
  }
  // The text is kept as it came, so "007" keeps its zeros.
  if (value.is_string() && IsDigits(value.get<std::string>())) return value.get<std::string>();
  return {};
}

// The score body in the service's exact layout: braces, line feeds, two tabs before each member.
std::string ScoreBody(int rank, int score, const std::string& userId) {
  // The score is a bare number and the other two values are quoted. A rank outside 0..4 leaves the
  // board id without a difficulty word.
  return std::string("{\n") + "\t\t\"leaderboardId\":\"" + GameCenterManagerAndroid::LEADER_BOARD_ID +
         DifficultyWord(rank) + "\",\n" + "\t\t\"score\":" + std::to_string(score) + ",\n" + "\t\t\"userId\":\"" +
         userId + "\"}";
}

// "user" + the user number + "/" when the save holds one, else nothing.
std::string UserPart() {
  // The USER_NAME slot holds the number RegisterUser stored, so "42" gives "user42/".
  const std::optional<std::string> number = PlayerData::GetInstance()->GetUser(UserKey::USER_NAME);
  if (!number || number->empty()) return {};
  return "user" + engine::PercentEncode(*number) + "/";
}

std::string FailureOf(const engine::HttpReply& reply) {
  if (reply.error != engine::HttpError::None) return engine::HttpErrorName(reply.error);
  return "status " + std::to_string(reply.status);
}

}  // namespace

// The addresses are put together from the setting at each call; a request keeps its address in a
// local so that the signed text and the one sent are the same.
std::string GameCenterManagerAndroid::USER_REGISTER_URL() { return ServiceAddress() + "/api/TmpUserRegister/"; }
std::string GameCenterManagerAndroid::SCORE_REGISTER_URL() { return ServiceAddress() + "/api/ScoreRegister/"; }
std::string GameCenterManagerAndroid::LEADER_BOARD_URL() { return ServiceAddress() + "/leaderboard/1/"; }
std::string GameCenterManagerAndroid::PRODUCT_KEY() { return engine::Settings::Get(kProductKeySetting); }
std::string GameCenterManagerAndroid::PRODUCT_SECRET() { return engine::Settings::Get(kProductSecretSetting); }

// Looks in turn at the remembered client, one already in the world, the template and last a client
// made in code. May return null, when there is no world or creation fails.
GameCenterManagerAndroid* GameCenterManagerAndroid::GetInstance() {
  if (sInstance) return sInstance.Get();
  if (!engine::World::Exists()) {
    engine::Debug::LogError("GameCenterManagerAndroid: no world to hold the leaderboard client");
    return nullptr;
  }
  if (auto* existing = engine::FindObjectOfType<GameCenterManagerAndroid>()) {
    sInstance = existing;
    return existing;
  }
  engine::GameObject* holder = nullptr;
  // Asking Has first keeps an absent template out of the error log; only a template without the
  // client component is reported.
  if (engine::Resources::Has<engine::Prefab>(kPrefabPath))
    holder = engine::Instantiate(engine::Resources::Load<engine::Prefab>(kPrefabPath));
  GameCenterManagerAndroid* client = holder ? holder->GetComponent<GameCenterManagerAndroid>() : nullptr;
  if (!client) {
    // No usable template: the client is made in code so the game still runs.
    if (holder) {
      engine::Debug::LogError(std::string("GameCenterManagerAndroid: the template \"") + kPrefabPath +
                              "\" carries no client");
      engine::Destroy(holder);
    }
    holder = engine::GameObject::Create("GameManagerCenterAndroid");
    client = holder ? holder->AddComponent<GameCenterManagerAndroid>() : nullptr;
  }
  if (!client) {
    engine::Debug::LogError("GameCenterManagerAndroid: the leaderboard client could not be created");
    return nullptr;
  }
  sInstance = client;
  engine::DontDestroyOnLoad(&client->gameObject());
  return client;
}

void GameCenterManagerAndroid::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  // The first client to wake becomes the instance; a later one does not replace it.
  if (!sInstance) sInstance = this;
}

bool GameCenterManagerAndroid::ServiceReady(const char* request) {
  // Names only the first missing setting, in this order. The request argument is a phrase placed
  // in the log line, as in "no leaderboard product key in the settings; the score skipped".
  const char* missing = ServiceAddress().empty()   ? "address"
                        : PRODUCT_KEY().empty()    ? "product key"
                        : PRODUCT_SECRET().empty() ? "signing secret"
                                                   : nullptr;
  if (!missing) return true;
  engine::Debug::Log(std::string(kLogPrefix) + "no leaderboard " + missing + " in the settings; " + request +
                     " skipped");
  return false;
}

void GameCenterManagerAndroid::SetUser() {
  // An absent value compares unequal to the text, so a save without the flag goes on to register.
  if (PlayerData::GetInstance()->GetUser(UserKey::REGISTER) == kRegisteredText) return;
  RegisterUser();
}

void GameCenterManagerAndroid::SetScore(int rank, int score) {
  SetUser();
  // RegisterUser returns nothing, so the flag is read again to learn whether it worked. Without it
  // the score is dropped here, before mScore and mRank change.
  if (PlayerData::GetInstance()->GetUser(UserKey::REGISTER) != kRegisteredText) return;
  mScore = score;
  mRank = rank;
  RegisterScore();
}

// Waits for the reply, so a first SetScore can make two requests in a row. The save is written
// only after both values in the reply have passed their checks.
void GameCenterManagerAndroid::RegisterUser() {
  if (!ServiceReady("the registration")) return;
  const std::string url = USER_REGISTER_URL();
  CreateSignature("GET", url);
  engine::HttpRequest request;
  request.url = url;
  request.headers = {"Authorization: " + authorization};
  const engine::HttpReply reply = engine::HttpClient::Send(request);
  if (!reply.Succeeded()) {
    engine::Debug::Log(std::string(kLogPrefix) + "the registration failed (" + FailureOf(reply) + ")");
    return;
  }
  // With exceptions turned off, a malformed body gives a discarded value, which is not an object
  // and is refused by the next test.
  const nlohmann::json json = nlohmann::json::parse(reply.body, nullptr, false);
  if (!json.is_object()) {
    engine::Debug::Log(std::string(kLogPrefix) + "the registration reply is not a JSON object");
    return;
  }
  auto id = json.find("tmpUserId");
  if (id == json.end() || !id->is_string() || !IsUserId(id->get<std::string>())) {
    engine::Debug::Log(std::string(kLogPrefix) +
                       "the registration reply has no \"tmpUserId\" text of letters, digits, '-' and '_'");
    return;
  }
  auto number = json.find("tmpUserNumber");
  const std::string numberText = number == json.end() ? std::string() : UserNumberText(*number);
  if (numberText.empty()) {
    engine::Debug::Log(std::string(kLogPrefix) + "the registration reply has no whole \"tmpUserNumber\" at or above 0");
    return;
  }
  PlayerData* data = PlayerData::GetInstance();
  data->SetUser(UserKey::USER_ID, id->get<std::string>());
  data->SetUser(UserKey::USER_NAME, numberText);
  // Set only along with a checked id and number, because later calls skip the registration on this
  // flag alone.
  data->SetUser(UserKey::REGISTER, std::string(kRegisteredText));
  engine::Debug::Log(std::string(kLogPrefix) + "a temporary user is registered");
}

// Sends mRank and mScore, which SetScore fills just before the call.
void GameCenterManagerAndroid::RegisterScore() {
  if (!ServiceReady("the score")) return;
  // A missing id becomes an empty text, which IsUserId refuses.
  const std::string userId = PlayerData::GetInstance()->GetUser(UserKey::USER_ID).value_or("");
  // Ids reach the save only through the check above, but the file can be edited by hand.
  if (!IsUserId(userId)) {
    engine::Debug::Log(std::string(kLogPrefix) + "the saved user id is not usable; the score is not sent");
    return;
  }
  const std::string url = SCORE_REGISTER_URL();
  // The signature covers the method, the address and the signing parameters, not the score body.
  CreateSignature("POST", url);
  engine::HttpRequest request;
  request.method = engine::HttpMethod::Post;
  request.url = url;
  request.useProxy = false;
  request.headers = {"Accept: application/json", "Content-Type: application/json; charset=utf8",
                     "Authorization: " + authorization};
  request.body = ScoreBody(mRank, mScore, userId);
  // The reply's body is never read, and a lost score is not sent again.
  const engine::HttpReply reply = engine::HttpClient::Send(request);
  if (!reply.Succeeded())
    engine::Debug::Log(std::string(kLogPrefix) + "the score was not registered (" + FailureOf(reply) + ")");
}

// Leaves its results in signature and authorization. The signed base is the method, the address
// and the parameter list, each percent-encoded and joined by '&'.
void GameCenterManagerAndroid::CreateSignature(const std::string& func, const std::string& url) {
  using engine::PercentEncode;
  const std::string method = Trim(func);
  const std::string address = Trim(url);
  // The millisecond part of the clock, not a time since an epoch: the service expects 0..999.
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // A clock at 1700000123456 ms gives "456"; small values are not padded, so 7 ms gives "7".
  const std::string t =
      std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
  // A new identifier for each signature keeps two requests apart even when their millisecond
  // values agree.
  const std::string nonce = engine::NewGuid();
  const std::string key = PRODUCT_KEY();

  // The order nonce, product_key, timestamp is part of the signed text, so changing it changes the
  // signature.
  const std::string params = PercentEncode("nonce") + "=" + PercentEncode(nonce) + "&" + PercentEncode("product_key") +
                             "=" + PercentEncode(key) + "&" + PercentEncode("timestamp") + "=" + PercentEncode(t);
  // The parameter list is encoded a second time here: its '=' becomes %3D and its '&' becomes %26,
  // so the only bare '&' signs are the two that join the three parts.
  const std::string base = PercentEncode(method) + "&" + PercentEncode(address) + "&" + PercentEncode(params);
  const std::string hex = engine::LowerHex(engine::HmacSha1(PRODUCT_SECRET(), base));
  // Base64 is applied to the 40 hex characters, not to the 20 raw bytes, which gives 56 characters
  // ending in "==". Encoding the raw bytes would produce a different signature.
  signature = engine::Base64Encode(hex);
  // Must carry the very t, key and nonce that were signed. The signature is percent-encoded as
  // well, since Base64 can contain '+', '/' and '='.
  authorization = "timestamp=\"" + PercentEncode(t) + "\",product_key=\"" + PercentEncode(key) + "\",nonce=\"" +
                  PercentEncode(nonce) + "\",signature=\"" + PercentEncode(signature) + "\"";
}

void GameCenterManagerAndroid::ShowLeaderBoard(int rank) {
  // Only the address is needed to open a page, so a missing key or secret does not stop it as it
  // would in ServiceReady.
  if (ServiceAddress().empty()) {
    engine::Debug::Log(std::string(kLogPrefix) +
                       "no leaderboard address in the settings; the ranking page is not opened");
    return;
  }
  const std::string word = DifficultyWord(rank);
  // For rank 2 and user number 42 the address ends in the board id, the NORMAL_ID word, "/" and
  // "user42/". An unknown rank adds neither word nor slash, and an unregistered player gets no
  // user part.
  engine::Platform::OpenURL(LEADER_BOARD_URL() + LEADER_BOARD_ID + (word.empty() ? "" : word + "/") + UserPart());
}

void GameCenterManagerAndroid::ShowLeaderBorad() {
  if (ServiceAddress().empty()) {
    engine::Debug::Log(std::string(kLogPrefix) +
                       "no leaderboard address in the settings; the ranking page is not opened");
    return;
  }
  // Opens the page without a board id or difficulty, with the user part when a number is saved.
  engine::Platform::OpenURL(LEADER_BOARD_URL() + UserPart());
}

// Forgets only the reference; the object is not destroyed, and GetInstance can find it again in
// the world.
void GameCenterManagerAndroid::Reset() { sInstance.Reset(); }

}  // namespace game
