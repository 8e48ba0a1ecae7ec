/*
 * Maps shader names to ShaderKind values and kinds back to names and default queues. Find
 * lowercases the name, drops its path and compares the rest with the known words; the only state
 * kept is the set of unknown names already logged.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// The unsigned char parameter matters: tolower is undefined for negative values other than EOF.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

ShaderKind Shader::Find(const std::string& name) {
  std::string key = Lower(name);
  // Searching from the end drops nested prefixes too: "A/B/Additive" becomes "additive".
  const size_t slash = key.rfind('/');
  if (slash != std::string::npos) key = key.substr(slash + 1);
  if (key == "unlit" || key == "texture") return ShaderKind::Unlit;
  if (key == "lit" || key == "diffuse") return ShaderKind::Lit;
  if (key == "transparent") return ShaderKind::Transparent;
  if (key == "additive") return ShaderKind::Additive;
  if (key == "skybox") return ShaderKind::Skybox;
  static std::set<std::string> reported;
  // insert reports true only for a new entry. The name is stored as written, so "Foo" and "foo"
  // are logged separately.
  if (reported.insert(name).second) Debug::LogWarning("Shader: unknown shader '" + name + "', using Lit");
  return ShaderKind::Lit;
}

const char* Shader::Name(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::Unlit:
      return "Unlit";
    case ShaderKind::Lit:
      return "Lit";
    case ShaderKind::Transparent:
      return "Transparent";
    case ShaderKind::Additive:
      return "Additive";
    case ShaderKind::Skybox:
      return "Skybox";
  }
  return "Lit";
}

int Shader::DefaultRenderQueue(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::Skybox:
      return 1000;
    case ShaderKind::Transparent:
    case ShaderKind::Additive:
      return 3000;
    case ShaderKind::Unlit:
    case ShaderKind::Lit:
      return 2000;
  }
  return 2000;
}

}  // namespace engine
