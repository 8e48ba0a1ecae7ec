/*
 * Keeps the three user tables in static shared pointers and makes a missing one when it is read,
 * so the getters never return null. Whoever still holds a replaced table goes on with the old one,
 * not the new.
 */
#include "game/online/FacebookDataMan.h"

#include <utility>

namespace game {
namespace {

// Takes the pointer by reference, so the new table is stored and later reads get the same one.
std::shared_ptr<FacebookUserData> MadeOnFirstRead(std::shared_ptr<FacebookUserData>& table) {
  if (table == nullptr) table = std::make_shared<FacebookUserData>();
  return table;
}

}  // namespace

std::shared_ptr<FacebookUserData> FacebookDataMan::MyData() { return MadeOnFirstRead(sMyData); }
std::shared_ptr<FacebookUserData> FacebookDataMan::FriendData() { return MadeOnFirstRead(sFriendData); }
std::shared_ptr<FacebookUserData> FacebookDataMan::InviteData() { return MadeOnFirstRead(sInviteData); }

void FacebookDataMan::SetMyData(std::shared_ptr<FacebookUserData> data) { sMyData = std::move(data); }
void FacebookDataMan::SetFriendData(std::shared_ptr<FacebookUserData> data) { sFriendData = std::move(data); }
void FacebookDataMan::SetInviteData(std::shared_ptr<FacebookUserData> data) { sInviteData = std::move(data); }

void FacebookDataMan::Reset() {
  sMyData.reset();
  sFriendData.reset();
  sInviteData.reset();
}

}  // namespace game
