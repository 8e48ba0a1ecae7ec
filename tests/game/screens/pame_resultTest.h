#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/screens/PAMEUtilScalableUIRoot.h"

namespace resulttest {

// The few objects of the equipment UI tree the result screen draws on: "EquipUI" with its
// scalable root, the camera "EquipCamera" with the three edge anchors and their panels, and the
// centre panel "EquipPanel". Built inactive, away from the HUD's tree, as the scene has it.
inline engine::GameObject* BuildEquipUiFixture() {
  const int gui = std::max(engine::LayerMask::NameToLayer("GUI"), 0);
  const auto child = [gui](const std::string& name, engine::GameObject* parent) {
    engine::GameObject* obj = engine::GameObject::Create(name);
    obj->layer = gui;
    if (parent) obj->transform().SetParent(&parent->transform(), false);
    return obj;
  };
  engine::GameObject* rootObject = child("EquipUI", nullptr);
  rootObject->transform().setPosition({0, -300, 0});
  auto* root = rootObject->AddComponent<engine::UIRoot>();
  root->automatic = false;
  root->manualHeight = 960;
  auto* scaler = rootObject->AddComponent<game::PAMEUtilScalableUIRoot>();
  scaler->manualWidth = 540;
  scaler->manualHeight = 960;

  engine::GameObject* cameraObject = child("EquipCamera", rootObject);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->cullingMask = static_cast<uint32_t>(engine::LayerMask::GetMask("GUI"));
  camera->clearFlags = engine::CameraClearFlags::Depth;
  camera->depth = 2;
  camera->nearClipPlane = -10;
  camera->farClipPlane = 10;
  cameraObject->AddComponent<engine::UICamera>();

  const std::pair<const char*, engine::UIAnchor::Side> anchors[] = {{"_TL", engine::UIAnchor::Side::TopLeft},
                                                                    {"_TR", engine::UIAnchor::Side::TopRight},
                                                                    {"_R", engine::UIAnchor::Side::Right}};
  for (const auto& [suffix, side] : anchors) {
    engine::GameObject* anchor = child(std::string("Anchor") + suffix, cameraObject);
    anchor->AddComponent<engine::UIAnchor>()->side = side;
    child(std::string("Panel") + suffix, anchor)->AddComponent<engine::UIPanel>();
  }
  engine::GameObject* centre = child("Anchor", cameraObject);
  centre->AddComponent<engine::UIAnchor>()->side = engine::UIAnchor::Side::Center;
  child("EquipPanel", centre)->AddComponent<engine::UIPanel>()->depth = 2;
  rootObject->SetActive(false);
  return rootObject;
}

}  // namespace resulttest
