#pragma once
#include <string>
#include <vector>

#include "game/online/FacebookRequestData.h"

namespace game {

// The small JSON record an item request carries, and the list of app requests the player has
// received. Nothing read here is ever written to the log: the records hold other players' ids.
class FacebookJsonCodec {
 public:
  struct eDataKind {
    enum : int { NONE = 0, GET_ITEM = 1, POST_ITEM = 2, MAX = 3 };
  };
  static constexpr const char* DATA_KIND = "data_kind";
  static constexpr const char* FROM_USER_ID = "from_user_id";
  static constexpr const char* ITEM_ID = "item_id";

  // The item record {"data_kind":K,"from_user_id":"U","item_id":N}, form-encoded, of kind
  // GET_ITEM (the sender asks for an item) or POST_ITEM (the sender gives one).
  static std::string EncodeGetItem(const std::string& from_user_id, int item_id);
  static std::string EncodePostItem(const std::string& from_user_id, int item_id);
  // Drops every blank, line break and tab of json, mends broken UTF-8 and form-encodes it.
  static std::string EncodeJson(const std::string& json);
  // The received requests of a "me/apprequests" reply, in order; empty when the reply cannot be
  // read. A request whose id is not a plain request id is left out, so it never reaches a delete.
  static std::vector<FacebookRequestData> DecodeJson(const std::string& json);
};

}  // namespace game
