#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/PlayerShots.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MySound.h"
#include "game/core/PlayerData.h"
#include "game/player/PlayerGun.h"
#include "tests/support/GameFixture.h"
#include "tests/support/NewObjects.h"

namespace shottest {

using testsupport::NewObjects;

// Stands in for an enemy, an item or a ship: records every "AddDamage" it is sent.
class DamageRecorder : public engine::Behaviour {
 public:
  DamageRecorder() { On("AddDamage", &DamageRecorder::AddDamage); }
  void AddDamage(float amount) {
    amounts.push_back(amount);
    frames.push_back(engine::Time::frameCount());
  }
  float Total() const {
    float sum = 0;
    for (float a : amounts) sum += a;
    return sum;
  }
  std::vector<float> amounts;
  std::vector<uint64_t> frames;
};

// A headless world with the game's content, the real sound object and a play field of
// x -8..8, z -2..14 (a 5-unit margin beyond each edge).
class ShotTest : public testsupport::GameFixture {
 protected:
  static constexpr float kLeft = -8, kRight = 8, kTop = 14, kBottom = -2;

  void SetUp() override {
    GameFixture::SetUp();
    engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefab/Other/Sound"));
    game::Hit::screenLeft = kLeft;
    game::Hit::screenRight = kRight;
    game::Hit::screenTop = kTop;
    game::Hit::screenBottom = kBottom;
  }
  // A target with a solid (non-trigger) sphere; shots are the triggers.
  engine::GameObject* MakeTarget(engine::Vector3 position, const std::string& tag = "Enemy", float radius = 0.5f) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->tag = tag;
    target->layer = engine::LayerMask::NameToLayer(tag == "Player" ? "Player" : tag == "Item" ? "Item" : "Enemy");
    target->transform().setPosition(position);
    target->AddComponent<engine::SphereCollider>()->radius = radius;
    target->AddComponent<DamageRecorder>();
    return target;
  }
  static DamageRecorder& Damage(engine::GameObject* target) { return *target->GetComponent<DamageRecorder>(); }

  // A template instance at a point with a velocity (when it has a rigid body).
  engine::GameObject* Spawn(const std::string& path, engine::Vector3 position, engine::Vector3 velocity = {0, 0, 0}) {
    engine::GameObject* shot =
        engine::Instantiate(*engine::Resources::Load<engine::Prefab>(path), position, engine::kIdentityRotation);
    if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->velocity = velocity;
    return shot;
  }

  // Live objects of that name (destroyed ones are gone after the frame).
  static std::vector<engine::GameObject*> Live(const std::string& name) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* g : engine::World::Get().Objects())
      if (g->name == name && !g->IsDestroyRequested()) out.push_back(g);
    return out;
  }
  static int Count(const std::string& name) { return static_cast<int>(Live(name).size()); }

  int Plays(game::MySound::SOUND_LIST id) const { return audio->PlayCount(game::MySound::sSounds[id]); }
  int PointPlays(game::MySound::SOUND_LIST id) const {
    int n = 0;
    for (const std::string& clip : audio->PointOneShots()) n += clip == game::MySound::sSounds[id];
    return n;
  }
};

// A stand-in "Player" with gun objects as the player's content lays them out: ships "0".."2" with
// the gun at their origin, robots "3".."5" with a "body", the sword trail and one long clip.
class GunTest : public ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    player = engine::GameObject::Create("Player");
    player->transform().setPosition({0, 0, 2});
  }

  // Selects a sub-weapon (0 none) at a level before the guns start.
  static void SelectWeapon(int type, int level) {
    if (type > 0) game::PlayerData::GetInstance()->Set(game::PlayerData::DATA_KEY::SUB_LEVEL_0 + type - 1, level);
    game::GameManager::SetWeapon(type);
  }

  template <class Gun>
  Gun* MakeGun(int child, engine::Vector3 localPosition = {0, 0, 0}) {
    engine::GameObject* object = engine::GameObject::Create(std::to_string(child));
    object->transform().SetParent(&player->transform(), false);
    object->transform().setLocalPosition(localPosition);
    if (child >= 3) {
      engine::GameObject* body = engine::GameObject::Create("body");
      body->transform().SetParent(&object->transform(), false);
      body->transform().setLocalPosition({0, 0, 0.5f});
      engine::Transform* joint = &body->transform();
      for (const char* name : {"right_kata", "right_arm", "right_forearm", "right_hand", "w_r_sword_bomb_02"}) {
        engine::GameObject* part = engine::GameObject::Create(name);
        part->transform().SetParent(joint, false);
        joint = &part->transform();
      }
      trail = joint->gameObject().AddComponent<engine::TrailRenderer>();
      trail->setEnabled(false);
      auto* animation = object->AddComponent<engine::Animation>();
      // 130 frames at 60 per second: "ATTACK" is frames 100..129, half a second.
      auto clip = std::make_shared<engine::AnimationClip>("Robo", 130.0f / 60.0f, 60.0f);
      // It swings a shoulder only, so the body, where robot shots start, stays put.
      clip->SetCurve("body/right_kata", "localEulerAngles.z", engine::AnimationCurve({{0, 0}, {130.0f / 60.0f, 30}}));
      animation->clip = clip;
      animation->playAutomatically = false;
    }
    Gun* gun = object->AddComponent<Gun>();
    content::PlayerShots::ArmGun(*gun, child);
    return gun;
  }

  engine::GameObject* player = nullptr;
  engine::TrailRenderer* trail = nullptr;
};

}  // namespace shottest
