#pragma once
#include <string>

namespace engine {

// The shading a material asks for. Unlit: texture x colour. Lit: the same with Lambert light from
// the directional light plus the ambient colour. Transparent: alpha-blended, unlit. Additive:
// added to what is behind (glows, shots), unlit. Skybox: the background behind everything.
enum class ShaderKind { Unlit, Lit, Transparent, Additive, Skybox };

class Shader {
 public:
  // By name: "Unlit", "Lit", "Diffuse" (lit), "Transparent", "Additive", "Skybox" (case-insensitive;
  // a prefix before '/' is ignored, so "Particles/Additive" is Additive). Unknown: logged once, Lit.
  static ShaderKind Find(const std::string& name);
  static const char* Name(ShaderKind kind);
  // Queue a material of this kind draws in unless it sets its own: sky 1000, opaque 2000,
  // transparent and additive 3000. Queues from 2500 up are drawn back to front.
  static int DefaultRenderQueue(ShaderKind kind);
  static constexpr int kTransparentQueueStart = 2500;
};

}  // namespace engine
