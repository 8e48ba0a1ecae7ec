#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

// How a surface is drawn: a shader kind, named colours ("_Color", white unless set), named floats
// and named textures ("_MainTex", "_DownTex", ...) each with an offset and scale.
// Materials loaded through Resources are shared by everything that uses them and keep run-time
// changes for the whole process; a renderer's material() is a copy of its own.
class Material {
 public:
  explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit);
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  std::string name;
  ShaderKind shader;
  // Drawn on both sides unless set: content meshes need not agree on a winding. Front faces are
  // clockwise seen from outside (left-handed space), as MeshBuilder makes them.
  bool cullBackFaces = false;

  // Effective queue: the one set, else the shader's default.
  int renderQueue() const;
  void setRenderQueue(int queue) { renderQueue_ = queue; }  // -1 = the shader's default

  // "_Color" shortcuts.
  Color color() const { return GetColor("_Color"); }
  void setColor(Color c) { SetColor("_Color", c); }
  void SetColor(const std::string& property, Color c);
  // An unset colour reads white.
  Color GetColor(const std::string& property) const;
  void SetFloat(const std::string& property, float value);
  float GetFloat(const std::string& property) const;  // unset: 0
  bool HasProperty(const std::string& property) const;

  // "_MainTex" shortcuts.
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void setMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void setMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void setMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

  // Null clears the texture; offset and scale stay.
  void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;  // unset: null
  // Texture coordinates drawn = mesh uv x scale + offset (textures repeat). Unset: (0,0) and (1,1).
  void SetTextureOffset(const std::string& property, Vector2 offset);
  Vector2 GetTextureOffset(const std::string& property) const;
  void SetTextureScale(const std::string& property, Vector2 scale);
  Vector2 GetTextureScale(const std::string& property) const;

  // Changes whenever a property changes (for caches and tests).
  uint64_t version() const { return version_; }

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };
  const TextureSlot* FindSlot(const std::string& property) const;

  int renderQueue_ = -1;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, TextureSlot> textures_;
  uint64_t version_ = 1;
};

}  // namespace engine
