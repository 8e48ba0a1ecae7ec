/*
 * Keeps a surface's named colours, floats and texture slots in three maps keyed by property name.
 * The setters here create a missing entry and raise version_, so a cache can tell that its copy is
 * old. The getters never insert; a missing name reads as a default.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::string name_, ShaderKind shader_) : name(std::move(name_)), shader(shader_) {}

// Any negative value means the shader's default, while 0 is a queue of its own.
int Material::renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : Shader::DefaultRenderQueue(shader); }

void Material::SetColor(const std::string& property, Color c) {
  colors_[property] = c;
  ++version_;
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it != colors_.end() ? it->second : Color::White();
}

void Material::SetFloat(const std::string& property, float value) {
  floats_[property] = value;
  ++version_;
}

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it != floats_.end() ? it->second : 0.0f;
}

bool Material::HasProperty(const std::string& property) const {
  // A slot created by setting just an offset or scale counts too, as does one whose texture was
  // cleared to null.
  return colors_.count(property) || floats_.count(property) || textures_.count(property);
}

const Material::TextureSlot* Material::FindSlot(const std::string& property) const {
  auto it = textures_.find(property);
  return it != textures_.end() ? &it->second : nullptr;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  // operator[] makes a missing slot with offset (0,0) and scale (1,1); an existing one keeps its
  // own.
  textures_[property].texture = std::move(texture);
  ++version_;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  const TextureSlot* slot = FindSlot(property);
  return slot ? slot->texture : nullptr;
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
  textures_[property].offset = offset;
  ++version_;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
  const TextureSlot* slot = FindSlot(property);
  return slot ? slot->offset : Vector2(0, 0);
}

void Material::SetTextureScale(const std::string& property, Vector2 scale) {
  textures_[property].scale = scale;
  ++version_;
}

Vector2 Material::GetTextureScale(const std::string& property) const {
  const TextureSlot* slot = FindSlot(property);
  return slot ? slot->scale : Vector2(1, 1);
}

}  // namespace engine
