/*
 * Turns a recipient list, and for item requests an item record, into the ordered key and value
 * list of an app request. The item and invite builders share RequestParams, which picks the texts
 * by system language and joins the ids. The two item builders then append the encoded record as
 * the last entry, "data".
 */
#include "game/online/FacebookParamMan.h"

#include "engine/platform/Platform.h"
#include "game/online/FacebookJsonCodec.h"

namespace game {
namespace {

struct RequestTexts {
  const char* message;
  const char* title;
};

// The texts of one kind of request: Japanese on a Japanese system, English otherwise.
RequestTexts Texts(RequestTexts japanese, RequestTexts english) {
  return engine::Platform::systemLanguage() == engine::SystemLanguage::Japanese ? japanese : english;
}

FacebookParamMan::Params RequestParams(RequestTexts texts, const std::vector<std::string>& to_user_ids) {
  return {{"message", texts.message}, {"title", texts.title}, {"to", FacebookParamMan::CombineUserId(to_user_ids)}};
}

}  // namespace

FacebookParamMan::Params FacebookParamMan::GetGetItemParam(const std::string& user_id,
                                                           const std::vector<std::string>& to_user_ids, int item_id) {
  Params params =
      RequestParams(Texts({"エナジーをください!", "エナジー"}, {"Take Energy", "Take Energy"}), to_user_ids);
  params.emplace_back("data", FacebookJsonCodec::EncodeGetItem(user_id, item_id));
  return params;
}

FacebookParamMan::Params FacebookParamMan::GetPostItemParam(const std::string& user_id,
                                                            const std::vector<std::string>& to_user_ids, int item_id) {
  Params params =
      RequestParams(Texts({"エナジーを送ります", "エナジー"}, {"Receive Energy", "Receive Energy"}), to_user_ids);
  params.emplace_back("data", FacebookJsonCodec::EncodePostItem(user_id, item_id));
  return params;
}

FacebookParamMan::Params FacebookParamMan::GetInviteParam(const std::vector<std::string>& to_user_ids) {
  // The invite's exclamation mark is the full-width one (U+FF01).
  return RequestParams(Texts({"一緒にプレイしよう！", "招待"}, {"Let's Play together!", "Invite"}), to_user_ids);
}

// Each id gets a comma, then the loop strips the commas at the end: "1", "2" gives "1,2," and then
// "1,2". It strips all of them, so an empty last id leaves nothing behind, while an empty id in
// the middle stays as ",,".
std::string FacebookParamMan::CombineUserId(const std::vector<std::string>& to_user_ids) {
  std::string combined;
  for (const std::string& id : to_user_ids) combined += id + ",";
  while (!combined.empty() && combined.back() == ',') combined.pop_back();
  return combined;
}

}  // namespace game
