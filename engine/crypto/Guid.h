#pragma once
#include <string>

namespace engine {

// A new random (version 4) GUID in its 36-character lower-case form, 8-4-4-4-12 digits with
// hyphens, from the system's secure random source. Empty when that source fails.
std::string NewGuid();

}  // namespace engine
