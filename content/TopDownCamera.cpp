/*
 * Makes a camera object above the world origin, turned to face down, and returns its Camera for
 * the caller to adjust.
 */
#include "content/TopDownCamera.h"

#include <cstdint>

#include "content/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"

namespace content {

engine::Camera* BuildTopDownCamera(float height) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().setPosition({0, height, 0});
  cameraObject->transform().setEulerAngles({90, 0, 0});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // Only these two bits are cleared, so the rest of the camera's mask stays as it was.
  camera->cullingMask &=
      ~static_cast<uint32_t>(engine::LayerMask::GetMask(Layers::kGui) | engine::LayerMask::GetMask(Layers::kScrollGui));
  return camera;
}

}  // namespace content
