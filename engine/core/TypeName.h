#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// A type's class name as logs show it: demangled, without its namespace ("game::PlayerData" reads as
// "PlayerData"). Falls back to the compiler's own name when it cannot be demangled.
std::string TypeName(const std::type_info& type);

}  // namespace engine
