#pragma once
#include <cstdint>
#include <string>

namespace game {

// One app request the player received, as the social save keeps it. Texts the network left out
// are empty.
struct FacebookRequestData {
  // The request's id on the social network.
  std::string RequestId;
  // The sender's social-network user id.
  std::string FromFBId;
  // The sender's game user id, from the request's item record.
  std::string FromUserId;
  // FacebookJsonCodec::eDataKind of the item record; NONE when the request carries none.
  int32_t DataKind = 0;
  int32_t ItemId = 0;

  bool operator==(const FacebookRequestData&) const = default;
};

}  // namespace game
