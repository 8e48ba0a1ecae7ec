#pragma once
#include <memory>

#include "game/online/FacebookUserData.h"

namespace game {

// The three shared user tables: the player, the friends (and the player too) and the invitable
// friends. Each is made empty on first read and lives for the run; shared, so a request that
// fills a table keeps it alive even when the table is replaced meanwhile.
class FacebookDataMan {
 public:
  static std::shared_ptr<FacebookUserData> MyData();
  static std::shared_ptr<FacebookUserData> FriendData();
  static std::shared_ptr<FacebookUserData> InviteData();
  // Replaces a table; null makes the next read start an empty one.
  static void SetMyData(std::shared_ptr<FacebookUserData> data);
  static void SetFriendData(std::shared_ptr<FacebookUserData> data);
  static void SetInviteData(std::shared_ptr<FacebookUserData> data);

  // Drops the three tables (tests, a new run).
  static void Reset();

 private:
  inline static std::shared_ptr<FacebookUserData> sMyData;
  inline static std::shared_ptr<FacebookUserData> sFriendData;
  inline static std::shared_ptr<FacebookUserData> sInviteData;
};

}  // namespace game
