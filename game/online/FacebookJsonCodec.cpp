#include "game/online/FacebookJsonCodec.h"

namespace game {

std::string FacebookJsonCodec::EncodeGetItem(const std::string&, int) { return {}; }
std::string FacebookJsonCodec::EncodePostItem(const std::string&, int) { return {}; }
std::string FacebookJsonCodec::EncodeJson(const std::string&) { return {}; }
std::vector<FacebookRequestData> FacebookJsonCodec::DecodeJson(const std::string&) { return {}; }

}  // namespace game
