/*
 * Builds received-request records for tests, with fixed defaults for the sender and the item, so
 * that a test spells out only the fields it checks.
 */
#pragma once
#include <string>
#include <utility>

#include "game/online/FacebookRequestData.h"

namespace facebooktest {

// A received request from the social-network user "900".
inline game::FacebookRequestData Request(std::string id, int kind, std::string from_user = "u", int item = 1) {
  game::FacebookRequestData request;
  request.RequestId = std::move(id);
  request.FromFBId = "900";
  request.FromUserId = std::move(from_user);
  request.DataKind = kind;
  request.ItemId = item;
  return request;
}

}  // namespace facebooktest
