#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/TriggerProbe.h"

using Journal = std::vector<std::string>;

// A fresh world with the physics system, default physics settings and a log recorder.
class PhysicsWorld : public testing::Test {
 protected:
  PhysicsWorld() {
    engine::Physics::Reset();
    physics = world.AddSystem(std::make_unique<engine::PhysicsSystem>());
  }
  ~PhysicsWorld() override { engine::Physics::Reset(); }

  engine::GameObject* Object(const std::string& name, engine::Vector3 position = {0, 0, 0}, int layer = 0) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->transform().setPosition(position);
    g->layer = layer;
    return g;
  }
  // A sphere of the given radius with a probe that writes to the journal.
  engine::SphereCollider* Sphere(const std::string& name, engine::Vector3 position, float radius, bool trigger = true,
                                 int layer = 0) {
    engine::GameObject* g = Object(name, position, layer);
    auto* c = g->AddComponent<engine::SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    probes.push_back(g->AddComponent<TriggerProbe>(&journal));
    return c;
  }
  static void Place(engine::Component* c, engine::Vector3 position) { c->transform().setPosition(position); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step();
  }
  // Journal lines written since the last call.
  Journal Take() {
    Journal out;
    out.swap(journal);
    return out;
  }

  Journal journal;  // declared before the world: its teardown still writes here
  engine::LogRecorder log;
  engine::World world;
  engine::PhysicsSystem* physics = nullptr;
  std::vector<TriggerProbe*> probes;
};
