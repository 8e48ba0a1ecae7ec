/*
 * Checks that a behaviour type defined outside the engine reports itself as a script.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

TEST(ScriptFlagTest, GameBehavioursAreScripts) {
  struct Mine : engine::Behaviour {};
  engine::World world;
  auto* b = engine::GameObject::Create("g")->AddComponent<Mine>();
  EXPECT_TRUE(b->IsScript());
}
