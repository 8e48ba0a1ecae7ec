#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/core/MyMath.h"
#include "tests/game/enemies/FormationTestSupport.h"

namespace {

using game::Enemy;
using game::EnemyGroup;

// Two sub-groups: the first at once, the second 2 s after Ready; three enemies each, on a
// straight route from above the screen down through it.
class TwoLineGroup : public EnemyGroup {
 public:
  void Init() override {
    AllocateGroups({0.0f, 2.0f}, {2, 2});
    SetRoute(std::vector<GridPattern>{{{2, -1}, {2, 15}}, {{6, -1}, {6, 15}}});
  }
  void Ready(int type) override { StartRun(type, {3, 3}); }
  Enemy* CreateEnemy(int groupId) override {
    return CreateEnemyLinear(Enemy::MOVE_PATTERN::LINEAR, route[static_cast<size_t>(groupId)],
                             Enemy::ATTACK_JUDGE::TIMER);
  }
  const std::vector<engine::Ref<Enemy>>& Last() const { return enemyScript; }
};

TEST(EnemyGroupGridTest, GridFollowsTheScreenWidth) {
  engine::Screen::SetSize(1080, 1920);
  EnemyGroup::InitEnemyGroup({});
  EXPECT_FLOAT_EQ(EnemyGroup::gridW, 135.0f);
  EXPECT_NEAR(EnemyGroup::gridH, 118.13f, 0.01f);
  EXPECT_FLOAT_EQ(EnemyGroup::gridBossW, 180.0f);
  EXPECT_NEAR(EnemyGroup::gridBossH, 157.51f, 0.01f);
  EnemyGroup::Reset();
  EXPECT_EQ(EnemyGroup::gridW, 0.0f);
}

class EnemyGroupTest : public testsupport::FormationFixture {};

TEST_F(EnemyGroupTest, GridPointsLandOnTheirScreenPixels) {
  engine::Camera* camera = game::MyMath::FindMainCamera();
  ASSERT_NE(camera, nullptr);
  // Zako (4, 1) and boss (3, 2) grid points, seen back through the camera.
  struct Case {
    float column, row;
    bool boss;
    float cellW, cellH;
  };
  for (const Case& c : {Case{4, 1, false, EnemyGroup::gridW, EnemyGroup::gridH},
                        Case{3, 2, true, EnemyGroup::gridBossW, EnemyGroup::gridBossH},
                        Case{-1, -1, false, EnemyGroup::gridW, EnemyGroup::gridH}}) {
    const engine::Vector3 world = EnemyGroup::GridToWorld(c.column, c.row, c.boss);
    EXPECT_FLOAT_EQ(world.y, 0.0f);
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, c.column * c.cellW, 1.0f) << c.column << "," << c.row;
    EXPECT_NEAR(screen.y, EnemyGroup::sh - c.row * c.cellH, 1.0f) << c.column << "," << c.row;
  }
}

TEST_F(EnemyGroupTest, TheTableAnswersWhetherAnyEnemyIsLeft) {
  EXPECT_TRUE(EnemyGroup::IsDisappearEnemy());
  engine::GameObject* enemy = engine::GameObject::Create("enemy");
  game::GameManager::GetEnemyObjectArray()[20] = enemy;
  EXPECT_FALSE(EnemyGroup::IsDisappearEnemy());
  engine::DestroyImmediate(enemy);
  EXPECT_TRUE(EnemyGroup::IsDisappearEnemy());
}

TEST_F(EnemyGroupTest, SubGroupsSpawnAfterTheirAppearTimeOneAfterTheOther) {
  TwoLineGroup group;
  group.Init();
  group.SetId(3);
  group.Ready(0);
  EXPECT_EQ(group.EnemyAllNum(), 6);

  // Nothing in the frame of Ready itself (no time has passed); then only the first line,
  // registered at the top slot (the count before the spawn).
  EXPECT_TRUE(group.Update());
  EXPECT_EQ(group.EnemyAllNum(), 6);
  Step();
  EXPECT_TRUE(group.Update());
  EXPECT_EQ(group.EnemyAllNum(), 5);
  auto& table = game::GameManager::GetEnemyObjectArray();
  ASSERT_TRUE(table[6]);
  Enemy* first = group.Last()[0].Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->enemyId, 3.0f);
  EXPECT_EQ(group.Last()[1].Get(), nullptr);

  // The next enemy of a line waits until the previous one is inside the screen.
  group.Update();
  EXPECT_EQ(group.EnemyAllNum(), 5);

  float secondLineAt = -1;
  const float readyAt = engine::Time::time();
  for (int frame = 0; frame < 60 * 20 && group.Update(); ++frame) {
    Step();
    if (secondLineAt < 0 && group.Last()[1].Get()) secondLineAt = engine::Time::time() - readyAt;
  }
  EXPECT_GT(secondLineAt, 2.0f);
  EXPECT_LE(secondLineAt, 2.0f + 2.5f / 60.0f);
  EXPECT_EQ(group.EnemyAllNum(), 0);
  EXPECT_FALSE(group.Update());
  // Six enemies used slots 6 down to 1.
  EXPECT_FALSE(table[0]);
}

TEST_F(EnemyGroupTest, AMissingTemplateSpawnsNothingAndStillEndsTheRun) {
  TwoLineGroup group;
  group.Init();
  group.Ready(game::EnemyGenerator::ENEMY_TYPE::MIDDLE_B + 100);
  for (int frame = 0; frame < 200 && group.Update(); ++frame) Step();
  EXPECT_EQ(group.EnemyAllNum(), 0);
  EXPECT_TRUE(EnemyGroup::IsDisappearEnemy());
  EXPECT_TRUE(log.Contains("no enemy template"));
}

}  // namespace
