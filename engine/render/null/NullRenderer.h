#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {

class Material;

// The headless backend: draws nothing, remembers what each frame would have drawn so tests can
// look at it.
class NullRenderer : public Renderer {
 public:
  // One mesh drawn by a camera.
  struct DrawRecord {
    std::string object;                         // the object's name ("" for contributed items)
    std::string material;                       // the material's name
    const Material* materialPointer = nullptr;  // for telling shared from own copies; do not follow
    ShaderKind shader = ShaderKind::Lit;
    float viewDepth = 0.0f;
    int triangleCount = 0;  // of the sub-mesh drawn
  };
  // One camera's pass.
  struct CameraRecord {
    std::string camera;
    float depth = 0.0f;
    bool isUiCamera = false;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    bool drewSkybox = false;
    Rect viewport;
    std::vector<DrawRecord> draws;
    // Object names in drawing order.
    std::vector<std::string> objectNames() const;
  };

  void BeginFrame(int width, int height, Color clear) override;
  void DrawScene(const CameraPass& pass) override;
  void DrawGui(const std::vector<GuiQuad>& quads) override;
  void EndFrame() override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;

  // Frames finished so far.
  uint64_t frameCount() const { return frameCount_; }
  // What the last finished frame drew, in drawing order.
  const std::vector<GuiQuad>& lastFrameQuads() const { return lastQuads_; }
  const std::vector<CameraRecord>& lastFrameCameras() const { return lastCameras_; }
  // The last frame's pass of the named camera, or null.
  const CameraRecord* FindCamera(const std::string& name) const;
  Color clearColor() const { return lastClear_; }
  int width() const { return lastWidth_; }
  int height() const { return lastHeight_; }

 private:
  uint64_t frameCount_ = 0;
  std::vector<GuiQuad> currentQuads_, lastQuads_;
  std::vector<CameraRecord> currentCameras_, lastCameras_;
  Color currentClear_ = Color::Black(), lastClear_ = Color::Black();
  int currentWidth_ = 0, currentHeight_ = 0, lastWidth_ = 0, lastHeight_ = 0;
};

}  // namespace engine
