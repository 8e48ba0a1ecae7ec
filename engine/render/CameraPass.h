#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {

class GameObject;
class Material;
class Mesh;

// One mesh (or sub-mesh) with one material, as a camera draws it.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  glm::mat4 localToWorld{1.0f};
  float viewDepth = 0.0f;              // distance in front of the camera (sorting)
  const GameObject* object = nullptr;  // null for items added by a pass contributor
};

// Everything one camera draws in a frame, in drawing order. Pointers are valid while the frame
// is drawn.
struct CameraPass {
  const Camera* camera = nullptr;
  std::string cameraName;
  float depth = 0.0f;
  bool isUiCamera = false;
  Rect viewport;         // pixels, origin bottom-left
  glm::mat4 view{1.0f};  // GL eye space (see Camera::worldToCameraMatrix)
  glm::mat4 projection{1.0f};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor = Color::Black();
  std::shared_ptr<const Material> skybox;  // set when the sky box is drawn behind
  Color ambient = Color::Black();
  bool hasLight = false;
  Vector3 lightDirection{0, -1, 0};   // world space, the way the light travels
  Color lightColor = Color::White();  // colour x intensity
  std::vector<DrawItem> items;
};

}  // namespace engine
