#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

// The parameter sets of the three kinds of app request (ask for an item, send one, invite), with
// Japanese texts on a Japanese system and English ones everywhere else.
class FacebookParamMan {
 public:
  struct eParam {
    enum : int { GET_ITEM = 0, SEND_ITEM = 1, MAX = 2 };
  };
  // Text keys to text values, in the order they were added.
  using Params = std::vector<std::pair<std::string, std::string>>;

  // "message", "title", "to" and "data" (the encoded item record).
  static Params GetGetItemParam(const std::string& user_id, const std::vector<std::string>& to_user_ids, int item_id);
  static Params GetPostItemParam(const std::string& user_id, const std::vector<std::string>& to_user_ids, int item_id);
  // "message", "title" and "to".
  static Params GetInviteParam(const std::vector<std::string>& to_user_ids);
  // The ids joined with commas ("1,2,3"); empty for no ids.
  static std::string CombineUserId(const std::vector<std::string>& to_user_ids);
};

}  // namespace game
