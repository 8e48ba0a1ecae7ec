#pragma once
// The core fixture (an empty scene of a given name, the "Player" object) plus what the run reset,
// stage set-up and result save tests need: the sky and colony resources the set-up loads.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "tests/game/core/CoreTestSupport.h"

namespace runtest {

class RunFixture : public coretest::CoreFixture {
 protected:
  static constexpr const char* kSkyFolder = "True/Back/Skyboxes/";
  static constexpr const char* kSkyMaterial = "True/Back/Skyboxes/back";
  static constexpr const char* kColonyFolder = "True/Colony3/Materials/";
  // Glass and walls first, then the five blocks.
  static inline const std::vector<std::string> kColonyGlass = {"garasu", "garasu_02", "colony_mae", "colony_out_naibu"};
  static inline const std::vector<std::string> kColonyBlocks = {
      "Colony01_kukaku_1", "Colony01_kukaku_2", "Colony01_kukaku_3", "Colony01_kukaku_4", "Colony01_kukaku_5"};

  void SetUp() override {
    coretest::CoreFixture::SetUp();
    engine::RenderSettings::Reset();
  }
  void TearDown() override {
    coretest::CoreFixture::TearDown();
    engine::RenderSettings::Reset();
  }

  static game::PlayerData* Data() { return game::PlayerData::GetInstance(); }

  // A stage set-up in the scene "play" with a new player object.
  engine::GameObject* StartStage() {
    EnterScene("play");
    engine::GameObject* player = MakePlayer();
    game::GameManager::Init(player);
    return player;
  }

  // The eleven sky pictures, the material that shows the current one, and a sky box material.
  void RegisterSky(bool withBackMaterial = true) {
    for (int i = 1; i <= 11; ++i) {
      const std::string name = (i < 10 ? "00" : "0") + std::to_string(i);
      auto picture = std::make_shared<engine::Texture>(2, 2, name);
      engine::Resources::Register<engine::Texture>(kSkyFolder + name, [picture] { return picture; });
    }
    back = withBackMaterial ? std::make_shared<engine::Material>("back") : nullptr;
    engine::Resources::Register<engine::Material>(kSkyMaterial, [m = back] { return m; });
    sky = std::make_shared<engine::Material>("skybox");
    engine::RenderSettings::setSkybox(sky);
  }

  // The picture the sky box shows now ("" for none).
  std::string SkyPicture() const {
    auto texture = sky ? sky->GetTexture("_DownTex") : nullptr;
    return texture ? texture->name() : std::string();
  }

  // The colony materials; names in `missing` have no resource.
  void RegisterColony(const std::set<std::string>& missing = {}) {
    colony.clear();
    std::vector<std::string> all = kColonyGlass;
    all.insert(all.end(), kColonyBlocks.begin(), kColonyBlocks.end());
    for (const std::string& name : all) {
      auto material = missing.count(name) ? nullptr : std::make_shared<engine::Material>(name);
      engine::Resources::Register<engine::Material>(kColonyFolder + name, [material] { return material; });
      if (material) colony[name] = material;
    }
  }

  std::shared_ptr<engine::Material> back;
  std::shared_ptr<engine::Material> sky;
  std::map<std::string, std::shared_ptr<engine::Material>> colony;
};

}  // namespace runtest
