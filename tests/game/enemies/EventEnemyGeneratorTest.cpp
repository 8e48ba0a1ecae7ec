#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/GameManager.h"
#include "game/enemies/EventEnemyGenerator.h"
#include "game/enemies/formations/EnemyGroup.h"
#include "game/events/EventBase.h"
#include "tests/support/GameFixture.h"

namespace {

using game::EnemyGenerator;
using game::EventEnemyGenerator;
using game::GameManager;

// A journal of the scheduler's frames: "F<frame> R<pattern>:<type>" for each formation readied.
std::vector<std::string> journal;
int frame = 0;

// A formation that spawns for two frames after it is readied and writes down when it is.
class JournalFormation : public game::EnemyGroup {
 public:
  void Ready(int type) override {
    journal.push_back("F" + std::to_string(frame) + " R" + std::to_string(GetEnemyId()) + ":" + std::to_string(type));
    left = 2;
  }
  bool Update() override { return left-- > 0; }

 private:
  int left = 0;
};

// The event scheduler with journal formations in place of the real ones.
class JournalGenerator : public EventEnemyGenerator {
 public:
  void EachAwake() override {
    for (int pattern = 0; pattern < ENEMY_PATTERN::PATTERN_MAX; ++pattern) {
      enemies[static_cast<size_t>(pattern)] = std::make_unique<JournalFormation>();
      enemies[static_cast<size_t>(pattern)]->SetId(pattern);
    }
    EventEnemyGenerator::EachAwake();
  }
};

// A mission that only carries a formation table.
class TableMission : public game::EventBase {
 public:
  explicit TableMission(std::vector<int> table) : table_(std::move(table)) {}
  void EachInit() override { enemyTable = table_; }

 private:
  std::vector<int> table_;
};

class EventEnemyGeneratorTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    journal.clear();
    frame = 0;
  }
  // The mission, then the scheduler switched on as the event scene does after its caption.
  void Start(std::vector<int> table) {
    GameManager::SetEventClass(std::make_unique<TableMission>(std::move(table)));
    GameManager::GetEventClass()->Init();
    object = engine::GameObject::Create(EventEnemyGenerator::kObjectName);
    object->SetActive(false);
    object->AddComponent<JournalGenerator>()->enemyPrefab =
        game::EnemyGroup::PrefabTable(EnemyGenerator::ENEMY_TYPE::MAX);
    object->SetActive(true);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      Step();
    }
  }
  static std::string Type(int pattern) { return std::to_string(EnemyGenerator::kEnemyTypeTable[pattern]); }
  const std::vector<int>& MissionTable() const { return GameManager::GetEventClass()->GetEventEnemyTable(); }

  engine::Ref<engine::GameObject> object;
};

TEST_F(EventEnemyGeneratorTest, PlaysTheTableWithACleanUpFrameBetweenFormationsAndEndsAtItsMark) {
  Start({18, 20, 21, -1});
  Frames(13);
  // Readied on the first frame; two frames of spawning, one clean-up frame, then the next.
  EXPECT_EQ(journal, (std::vector<std::string>{"F1 R18:" + Type(18), "F5 R20:" + Type(20), "F9 R21:" + Type(21)}));
  EXPECT_EQ(MissionTable(), (std::vector<int>{-1, -1, -1, -1})) << "the end mark ends the mission's table";
  EXPECT_FALSE(object) << "the scheduler removes itself";
}

TEST_F(EventEnemyGeneratorTest, WaitsWhileAnEnemyIsAlive) {
  Start({0, 1});
  Frames(3);  // the first formation has spawned
  engine::GameObject* straggler = engine::GameObject::Create("Straggler");
  GameManager::GetEnemyObjectArray()[0] = straggler;
  Frames(20);
  EXPECT_EQ(journal.size(), 1u);
  engine::DestroyImmediate(straggler);
  Frames(2);
  EXPECT_EQ(journal.back(), "F25 R1:" + Type(1));
}

TEST_F(EventEnemyGeneratorTest, ATableWithoutAnEndMarkStartsAgain) {
  Start({0, 1, 2, 3, 4});
  Frames(4 * 5 + 1);
  ASSERT_EQ(journal.size(), 6u);
  EXPECT_EQ(journal[4], "F17 R4:" + Type(4));
  EXPECT_EQ(journal[5], "F21 R0:" + Type(0));
  EXPECT_TRUE(object);
  EXPECT_EQ(MissionTable().front(), 0);
}

TEST_F(EventEnemyGeneratorTest, ATableThatBeginsWithItsEndIsAnEmptyMission) {
  for (const std::vector<int>& table : {std::vector<int>{-1, 5, 6}, std::vector<int>{}}) {
    journal.clear();
    frame = 0;
    Start(table);
    Frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(object);
    GameManager::GetEventClass()->ClearEndEnemyGroup();
    EXPECT_TRUE(GameManager::GetEventClass()->IsClear());
  }
}

TEST_F(EventEnemyGeneratorTest, ANumberThatNamesNoFormationEndsTheTable) {
  Start({2, 40, 3});
  Frames(10);
  EXPECT_EQ(journal, (std::vector<std::string>{"F1 R2:" + Type(2)}));
  EXPECT_TRUE(log.Contains("EventEnemyGenerator: no formation 40; the table ends there"));
  EXPECT_FALSE(object);
}

}  // namespace
