/*
 * Holds the scene-wide drawing settings in one process-wide struct, created on first use, which
 * the static getters and setters read and write directly.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace engine {
namespace {
constexpr Color kDefaultAmbient{0.4f, 0.4f, 0.4f, 1.0f};
struct Settings {
  std::shared_ptr<Material> skybox;
  Color ambient = kDefaultAmbient;
  bool fog = false;
};
Settings& S() {
  static Settings s;
  return s;
}
}  // namespace

std::shared_ptr<Material> RenderSettings::skybox() { return S().skybox; }
void RenderSettings::setSkybox(std::shared_ptr<Material> material) { S().skybox = std::move(material); }
Color RenderSettings::ambientLight() { return S().ambient; }
void RenderSettings::setAmbientLight(Color c) { S().ambient = c; }
bool RenderSettings::fog() { return S().fog; }
void RenderSettings::setFog(bool on) { S().fog = on; }
// Assigning a fresh struct restores every field's default and drops this reference to the sky box
// material.
void RenderSettings::Reset() { S() = Settings{}; }

}  // namespace engine
