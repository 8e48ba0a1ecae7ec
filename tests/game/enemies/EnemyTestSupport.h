#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MyMath.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyGoast.h"
#include "game/enemies/EnemyMiddle00.h"
#include "game/enemies/EnemyParameter.h"
#include "tests/support/GameFixture.h"

namespace enemytest {

// A world with a known play field (16 x 28 units around the origin), a player object, normal
// difficulty at rank 1 in stage 1, and a plain bullet template.
class EnemyFixture : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    SetField(-8.0f, 8.0f, 14.0f, -14.0f);
    game::EnemyParameter::BuildTables();
    game::GameManager::SetGameLevel(2);
    game::GameManager::SetGameRank(1);
    game::GameManager::SetStageNumber(1);
    player = engine::GameObject::Create("Player");
    player->transform().setPosition({0.0f, 0.0f, -100.0f});  // far away unless a test moves it
    game::GameManager::Init(player);
    bullet = std::make_shared<engine::Prefab>("TestBullet",
                                              [](engine::GameObject& root) { root.AddComponent<engine::Rigidbody>(); });
  }
  static void SetField(float left, float right, float top, float bottom) {
    game::Hit::screenLeft = game::MyMath::screenLeft = left;
    game::Hit::screenRight = game::MyMath::screenRight = right;
    game::Hit::screenTop = game::MyMath::screenTop = top;
    game::Hit::screenBottom = game::MyMath::screenBottom = bottom;
  }

  // An enemy of class T named `name`(Clone), with template values set before its creation step.
  template <class T>
  T* Spawn(const std::string& name, std::function<void(T&)> setup = {}, engine::Vector3 at = {0, 0, 0}) {
    auto prefab = std::make_shared<engine::Prefab>(name, [this, setup](engine::GameObject& root) {
      T* e = root.AddComponent<T>();
      e->attackPrefab = {bullet};
      e->moveVelocity = 6.0f;
      if (setup) setup(*e);
    });
    prefabs.push_back(prefab);
    engine::GameObject* g = engine::Instantiate(*prefab, at, engine::kIdentityRotation);
    T* enemy = g->template GetComponent<T>();
    enemy->IsEnemyAttack = [] { return true; };
    return enemy;
  }

  // Directions of the live test bullets, in degrees 0..360, in creation order.
  std::vector<float> BulletAngles() const {
    std::vector<float> out;
    for (engine::Rigidbody* body : engine::FindObjectsOfType<engine::Rigidbody>()) {
      if (body->gameObject().name != "TestBullet(Clone)") continue;
      float a = std::atan2(body->velocity.z, body->velocity.x) * 57.29578f;
      if (a < -0.01f) a += 360.0f;
      out.push_back(std::round(a * 100.0f) / 100.0f);
    }
    return out;
  }
  int BulletCount() const { return static_cast<int>(BulletAngles().size()); }
  void ClearBullets() {
    for (engine::Rigidbody* body : engine::FindObjectsOfType<engine::Rigidbody>())
      if (body->gameObject().name == "TestBullet(Clone)") engine::DestroyImmediate(&body->gameObject());
  }

  engine::GameObject* player = nullptr;
  std::shared_ptr<engine::Prefab> bullet;
  std::vector<std::shared_ptr<engine::Prefab>> prefabs;
};

}  // namespace enemytest
