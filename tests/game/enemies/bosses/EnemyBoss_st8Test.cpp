// The last boss, from the game's own template: its three forms opened pair by pair, the loop it
// closes before every part left opens, the ring bombardment, the form clips' attack timings at two
// speeds, its picture per stage, and the head that turns toward the ships a degree a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/enemies/bosses/BossAppearSequence.h"
#include "game/enemies/bosses/EnemyBoss_st8.h"
#include "game/enemies/bosses/EnemyBoss_st8_head.h"
#include "tests/game/enemies/bosses/StageBossTestSupport.h"

namespace bosstest {
namespace {

using Boss = game::EnemyBoss_st8;
using State = Boss::STATE;
using Anim = Boss::BOSS_ANIM;

// Stands for a shot the boss makes: counts its copies by template name and keeps its velocity.
class MadeShot : public engine::Behaviour {
 public:
  inline static std::map<std::string, int> made;
  void Awake() override { ++made[gameObject().name]; }
};

std::shared_ptr<engine::Prefab> ShotStandIn(const std::string& name) {
  return std::make_shared<engine::Prefab>(name, [](engine::GameObject& root) {
    root.AddComponent<engine::Rigidbody>()->isKinematic = true;
    root.AddComponent<MadeShot>();
  });
}

float Degrees(engine::Vector3 v) {
  float a = std::atan2(v.z, v.x) * 180.0f / engine::kPi;
  return a < 0.0f ? a + 360.0f : a;
}

class LastBossTest : public StageBossFixture {
 protected:
  void SetUp() override {
    StageBossFixture::SetUp();
    MadeShot::made.clear();
  }

  // The game's boss at the top of the field on a loop round (0, 0, 4), its shots stood in for.
  Boss* Spawn(int level, int stage = 8) {
    game::GameManager::SetGameLevel(level);
    game::GameManager::DebugSetStageNumber(stage);
    Boss* boss = SpawnGameBoss<Boss>(8);
    if (!boss) return nullptr;
    boss->route = {{0, 0, 10}, {0, 0, 10}, {0, 0, 4}};
    boss->SetMoveFunction(game::Enemy::MOVE_PATTERN::COS_LOOP_VER_2);
    boss->shotgunPrefab = ShotStandIn("SpreadStandIn");
    boss->chargePrefab = ShotStandIn("ChargeStandIn");
    boss->laserObject = ShotStandIn("LaserStandIn");
    boss->ringPrefab = ShotStandIn("RingStandIn");
    prefabs.insert(prefabs.end(), {boss->shotgunPrefab, boss->chargePrefab, boss->laserObject, boss->ringPrefab});
    return boss;
  }
  static int Made(const std::string& standIn) { return MadeShot::made[standIn + "(Clone)"]; }

  int RunUntilState(Boss* boss, int state, int limit = 60 * kFramesPerSecond) {
    return FramesUntil([boss, state] { return boss->state >= state; }, limit);
  }
  void Lose(Boss* boss, int part) {
    if (engine::GameObject* object = boss->PartObject(part)) engine::Destroy(object);
    Step();
  }
  static bool IsOpen(Boss* boss, int part) {
    engine::GameObject* object = boss->PartObject(part);
    auto* life = object ? object->GetComponent<game::EnemyBossChildLifeController>() : nullptr;
    return life && !life->isInvalid && life->enabled();
  }
  static bool Plays(Boss* boss, int anim) { return boss->refAnimation->IsPlaying(Boss::kAnimNames[anim]); }
  // Frame numbers (from now) at which the count of a stand-in grows, up to `count` of them.
  std::vector<int> FramesOfShots(const std::string& standIn, int count, int limit) {
    std::vector<int> frames;
    int seen = Made(standIn);
    for (int frame = 1; frame <= limit && static_cast<int>(frames.size()) < count; ++frame) {
      Step();
      if (Made(standIn) > seen) frames.push_back(frame);
      seen = Made(standIn);
    }
    return frames;
  }
  // Takes the boss from its first form into its second: the front pair destroyed and the
  // transformation played through.
  void IntoFormTwo(Boss* boss) {
    ASSERT_GT(RunUntilState(boss, State::FORM_1), 0);
    Lose(boss, Boss::BOSS_PART::front_left);
    Lose(boss, Boss::BOSS_PART::front_right);
    ASSERT_GT(RunUntilState(boss, State::FORM_2), 0);
  }
};

// --- the forms ---

TEST_F(LastBossTest, DestroyedPairsTakeTheBossThroughItsFormsAndTheRemainingPartsOpenLast) {
  Boss* boss = Spawn(2);
  ASSERT_NE(boss, nullptr);
  using P = Boss::BOSS_PART;
  ASSERT_GT(RunUntilState(boss, State::FORM_1), 0);
  EXPECT_TRUE(IsOpen(boss, P::front_left) && IsOpen(boss, P::front_right));
  for (int part : {P::back, P::front, P::left_arm1, P::right_arm1, P::left_wing1, P::right_wing1, P::left, P::right})
    EXPECT_FALSE(IsOpen(boss, part)) << Boss::kPartNames[part];
  EXPECT_TRUE(boss->IsInvalid()) << "the core is shielded while parts exist";

  // One jaw is not enough; the second starts the transformation, and its end opens the arms.
  Lose(boss, P::front_left);
  Step(30);
  EXPECT_EQ(boss->state, State::FORM_1);
  Lose(boss, P::front_right);
  EXPECT_EQ(boss->state, State::TO_FORM_2);
  EXPECT_TRUE(Plays(boss, Anim::DUMMY_VERSION_2));
  EXPECT_NEAR(RunUntilState(boss, State::FORM_2), 89.0 / 30 * kFramesPerSecond, 2.0);
  EXPECT_TRUE(IsOpen(boss, P::left_arm1) && IsOpen(boss, P::right_arm1));
  EXPECT_FALSE(IsOpen(boss, P::left_wing1));

  Lose(boss, P::right_arm1);
  Lose(boss, P::left_arm1);
  EXPECT_EQ(boss->state, State::TO_FORM_3);
  EXPECT_TRUE(Plays(boss, Anim::DUMMY_VERSION_3));
  EXPECT_NEAR(RunUntilState(boss, State::FORM_3), 14.0 / 30 * kFramesPerSecond, 2.0);
  EXPECT_TRUE(IsOpen(boss, P::left_wing1) && IsOpen(boss, P::right_wing1));
  for (int i : Boss::kWingVulcans) {
    game::BossWeaponBase* vulcan = boss->Attacker(i);
    ASSERT_NE(vulcan, nullptr) << Boss::kAttackerNames[i];
    EXPECT_EQ(vulcan->attackNumWay, 3);
    EXPECT_FLOAT_EQ(vulcan->slipAngle, 15.0f);
  }

  // The wings gone, the rest waits for the loop to close and a second after it.
  boss->moveAngle = 10.0f;
  Lose(boss, P::left_wing1);
  Lose(boss, P::right_wing1);
  EXPECT_EQ(boss->state, State::CLOSE_LOOP);
  EXPECT_GT(RunUntilState(boss, State::OPEN_ALL), 0);
  EXPECT_FLOAT_EQ(boss->moveAngle, 0.0f);
  EXPECT_NEAR(glm::distance(boss->transform().position(), boss->route[1]), 0.0f, 1e-4f);
  EXPECT_FALSE(IsOpen(boss, P::back));
  EXPECT_NEAR(RunUntilState(boss, State::RING_BOMBARDMENT), kFramesPerSecond, 1.0);
  for (int part : {P::back, P::front, P::left, P::right}) EXPECT_TRUE(IsOpen(boss, part)) << Boss::kPartNames[part];
  EXPECT_TRUE(boss->IsInvalid());

  for (int part : {P::back, P::front, P::left, P::right}) Lose(boss, part);
  Step();
  EXPECT_EQ(boss->state, State::CORE_ALONE);
  EXPECT_FALSE(boss->IsInvalid()) << "alone, the core can be hurt";
}

// The loop closes when the angle passes back through a whole turn: a boss early in its loop
// flies on round, one late in it closes at once.
TEST_F(LastBossTest, TheLastPartsWaitForTheLoopToClose) {
  Boss* boss = Spawn(2);
  ASSERT_NE(boss, nullptr);
  ASSERT_GT(RunUntilState(boss, State::FORM_1), 0);
  boss->state = State::CLOSE_LOOP;
  boss->moveAngle = 370.0f;  // just past a turn: nearly the whole loop to go
  std::vector<float> angles;
  const int frames = FramesUntil(
      [&] {
        angles.push_back(boss->moveAngle);
        return boss->state != State::CLOSE_LOOP;
      },
      120 * kFramesPerSecond);
  ASSERT_GT(frames, 2);
  const float before = angles[angles.size() - 2];
  EXPECT_GE(std::fmod(before, 360.0f), 180.0f) << "closed only on the way round through a whole turn";
  float travelled = before - 370.0f;
  EXPECT_GT(travelled, 340.0f);
  EXPECT_LT(travelled, 360.0f);

  boss->state = State::CLOSE_LOOP;
  boss->moveAngle = 359.9f;
  Step();
  EXPECT_EQ(boss->state, State::OPEN_ALL);
}

// --- the attack timings, at normal speed and at the 1.5 of very hard ---

struct TimingCase {
  int level;
  float animSpeed;
};
class LastBossTimingTest : public LastBossTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(LastBossTimingTest, FormOneFiresSpreadsAtTheStartOfItsClipAndChargeBallsLater) {
  const float speed = GetParam().animSpeed;
  Boss* boss = Spawn(GetParam().level);
  ASSERT_NE(boss, nullptr);
  ASSERT_GT(RunUntilState(boss, State::FORM_1), 0);
  EXPECT_FLOAT_EQ(boss->animSpeed, speed);
  const float pass = 99.0f / 30 / speed;  // one pass of the clip, seconds
  const std::vector<int> spreads = FramesOfShots("SpreadStandIn", 2, 30 * kFramesPerSecond);
  ASSERT_EQ(spreads.size(), 2u);
  EXPECT_NEAR(spreads[1] - spreads[0], pass * kFramesPerSecond, 2.0);
  const int spreadsBefore = Made("SpreadStandIn");
  const std::vector<int> charges = FramesOfShots("ChargeStandIn", 1, 30 * kFramesPerSecond);
  // Counted from the second pass's spread.
  ASSERT_EQ(charges.size(), 1u);
  EXPECT_NEAR(charges[0], 1.5f / speed * kFramesPerSecond, 2.0);
  EXPECT_EQ(Made("SpreadStandIn"), spreadsBefore) << "nothing else between";
  EXPECT_EQ(Made("SpreadStandIn") % 2, 0) << "a spread from each jaw";
  EXPECT_EQ(Made("ChargeStandIn"), 4) << "a charge ball from each jaw on each of the two passes";
}

TEST_P(LastBossTimingTest, FormTwoBurnsItsLasersThenRingsAndPausesASecond) {
  const float speed = GetParam().animSpeed;
  Boss* boss = Spawn(GetParam().level);
  ASSERT_NE(boss, nullptr);
  IntoFormTwo(boss);
  // The first pass starts at once: the pause before the clip starts from nothing.
  Step();
  EXPECT_TRUE(Plays(boss, Anim::DUMMY_MOTION_2));
  EXPECT_FLOAT_EQ(boss->refAnimation->GetSpeed(Boss::kAnimNames[Anim::DUMMY_MOTION_2]), speed);
  EXPECT_EQ(Made("LaserStandIn"), 2);
  const float laserLife = 1.3333334f / speed;
  const std::vector<int> rings = FramesOfShots("RingStandIn", 1, 20 * kFramesPerSecond);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_NEAR(rings[0], laserLife * kFramesPerSecond, 2.0);
  EXPECT_EQ(Made("RingStandIn"), 12) << "six rings at each arm";
  const std::vector<int> lasers = FramesOfShots("LaserStandIn", 1, 20 * kFramesPerSecond);
  ASSERT_EQ(lasers.size(), 1u);
  EXPECT_NEAR(lasers[0], (114.0f / 30 / speed - laserLife + 1.0f) * kFramesPerSecond, 3.0);
}

INSTANTIATE_TEST_SUITE_P(LastBoss, LastBossTimingTest,
                         ::testing::Values(TimingCase{game::GameManager::GAME_LEVEL::NORMAL, 1.0f},
                                           TimingCase{game::GameManager::GAME_LEVEL::VERY_HARD, 1.5f}));

// The rings of a burst lie 60 degrees apart, every other burst turned by 30.
TEST_F(LastBossTest, RingBurstsAlternateBetweenTwoStars) {
  Boss* boss = Spawn(2);
  ASSERT_NE(boss, nullptr);
  IntoFormTwo(boss);
  std::vector<std::vector<float>> bursts;
  for (int burst = 0; burst < 3; ++burst) {
    ASSERT_EQ(FramesOfShots("RingStandIn", 1, 20 * kFramesPerSecond).size(), 1u);
    // The table sine and cosine keep each direction within a degree.
    std::map<int, int> perDirection;
    for (MadeShot* ring : engine::FindObjectsOfType<MadeShot>()) {
      if (ring->gameObject().name != "RingStandIn(Clone)") continue;
      const float angle = Degrees(ring->gameObject().GetComponent<engine::Rigidbody>()->velocity);
      ++perDirection[static_cast<int>(std::round(angle / 30.0f)) % 12 * 30];
      EXPECT_LT(std::fabs(angle - std::round(angle / 30.0f) * 30.0f), 1.5f) << angle;
      engine::Destroy(&ring->gameObject());
    }
    std::vector<float> angles;
    for (auto [angle, n] : perDirection) {
      EXPECT_EQ(n, 2) << "one ring a direction at each arm, at " << angle;
      angles.push_back(static_cast<float>(angle));
    }
    bursts.push_back(angles);
  }
  const std::vector<float> even{0, 60, 120, 180, 240, 300}, odd{30, 90, 150, 210, 270, 330};
  ASSERT_EQ(bursts.size(), 3u);
  EXPECT_EQ(bursts[0], even);
  EXPECT_EQ(bursts[1], odd);
  EXPECT_EQ(bursts[2], even);
}

TEST_F(LastBossTest, TheRearChargeBallComesOnlyInFormThree) {
  Boss* boss = Spawn(2);
  ASSERT_NE(boss, nullptr);
  ASSERT_GT(RunUntilState(boss, State::FORM_1), 0);
  boss->OrderAttackVer03Charge();
  EXPECT_EQ(Made("ChargeStandIn"), 0);
  Lose(boss, Boss::BOSS_PART::front_left);
  Lose(boss, Boss::BOSS_PART::front_right);
  ASSERT_GT(RunUntilState(boss, State::FORM_2), 0);
  Lose(boss, Boss::BOSS_PART::left_arm1);
  Lose(boss, Boss::BOSS_PART::right_arm1);
  ASSERT_GT(RunUntilState(boss, State::FORM_3), 0);
  for (MadeShot* shot : engine::FindObjectsOfType<MadeShot>()) engine::DestroyImmediate(&shot->gameObject());
  const std::vector<int> balls = FramesOfShots("ChargeStandIn", 2, 10 * kFramesPerSecond);
  ASSERT_EQ(balls.size(), 2u);
  EXPECT_NEAR(balls[1] - balls[0], 59.0 / 30 * kFramesPerSecond, 2.0) << "one a pass of the form's clip";
  for (MadeShot* ball : engine::FindObjectsOfType<MadeShot>()) {
    if (ball->gameObject().name != "ChargeStandIn(Clone)") continue;
    EXPECT_EQ(ball->transform().parent(), &boss->transform());
    EXPECT_LT(ball->gameObject().GetComponent<engine::Rigidbody>()->velocity.z, 0.0f);
  }
}

// Alone with its last parts, the boss drops five rings a tenth of a second apart, pauses, and
// sweeps between 0.8 of the field's edges.
TEST_F(LastBossTest, TheBombardmentDropsBurstsOfFiveWhileSweeping) {
  Boss* boss = Spawn(2);
  ASSERT_NE(boss, nullptr);
  ASSERT_GT(RunUntilState(boss, State::FORM_1), 0);
  boss->state = State::RING_BOMBARDMENT;
  boss->attackState = 0;
  boss->attackTime = 0.0f;
  const std::vector<int> rings = FramesOfShots("RingStandIn", 6, 30 * kFramesPerSecond);
  ASSERT_EQ(rings.size(), 6u);
  for (int i = 1; i < 5; ++i) EXPECT_NEAR(rings[static_cast<size_t>(i)] - rings[static_cast<size_t>(i - 1)], 6, 1);
  EXPECT_NEAR(rings[5] - rings[4], 1.5f * boss->waitAttackTime * kFramesPerSecond + 6, 2.0);
  for (MadeShot* ring : engine::FindObjectsOfType<MadeShot>()) {
    const engine::Vector3 v = ring->gameObject().GetComponent<engine::Rigidbody>()->velocity;
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    EXPECT_LT(v.z, 0.0f);
  }
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 60 * kFramesPerSecond; ++i) {
    Step();
    lowest = std::min(lowest, boss->transform().position().x);
    highest = std::max(highest, boss->transform().position().x);
  }
  EXPECT_NEAR(lowest, 0.8f * -8.0f, 0.2f);
  EXPECT_NEAR(highest, 0.8f * 8.0f, 0.2f);
}

// The entrance switches the boss off and on; the hard levels' faster forms stay faster.
TEST_F(LastBossTest, TheHardLevelsSpeedUpSurvivesTheEntrance) {
  Boss* boss = Spawn(game::GameManager::GAME_LEVEL::HARD);
  ASSERT_NE(boss, nullptr);
  boss->StartBossDirection();
  boss->gameObject().SetActive(false);
  Step(30);
  boss->gameObject().SetActive(true);
  boss->EndBossDirection();
  ASSERT_GT(RunUntilState(boss, State::FORM_1), 0);
  Step();
  const auto speed = [boss](int anim) { return boss->refAnimation->GetSpeed(Boss::kAnimNames[anim]); };
  EXPECT_FLOAT_EQ(speed(Anim::DUMMY_MOTION_1), 1.25f);
  Lose(boss, Boss::BOSS_PART::front_left);
  Lose(boss, Boss::BOSS_PART::front_right);
  EXPECT_FLOAT_EQ(speed(Anim::DUMMY_VERSION_2), 1.0f);
  ASSERT_GT(RunUntilState(boss, State::FORM_2), 0);
  EXPECT_FLOAT_EQ(speed(Anim::DUMMY_MOTION_2), 1.25f);
  Lose(boss, Boss::BOSS_PART::left_arm1);
  Lose(boss, Boss::BOSS_PART::right_arm1);
  ASSERT_GT(RunUntilState(boss, State::FORM_3), 0);
  EXPECT_FLOAT_EQ(speed(Anim::DUMMY_MOTION_3), 1.25f);
  EXPECT_FLOAT_EQ(speed(Anim::DUMMY_VERSION_3), 1.0f);
}

// --- the model and its pictures ---

TEST_F(LastBossTest, TheGameBossFindsEveryPartAndMuzzle) {
  Boss* boss = Spawn(2);
  ASSERT_NE(boss, nullptr);
  for (int i = 0; i < Boss::BOSS_PART::MAX; ++i) EXPECT_NE(boss->PartObject(i), nullptr) << Boss::kPartNames[i];
  for (int i = 0; i < Boss::BOSS_ATTACKER::MAX; ++i) EXPECT_NE(boss->Muzzle(i), nullptr) << Boss::kAttackerNames[i];
  for (int i : Boss::kWingVulcans) EXPECT_NE(boss->Attacker(i), nullptr) << Boss::kAttackerNames[i];
  for (const char* clip : Boss::kAnimNames) EXPECT_NE(boss->refAnimation->GetClip(clip), nullptr) << clip;
  EXPECT_NE(boss->transform().FindInSubtree("core/head", true), nullptr);
}

struct TextureCase {
  int stage;
  const char* texture;
};
class LastBossTextureTest : public LastBossTest, public ::testing::WithParamInterface<TextureCase> {};

TEST_P(LastBossTextureTest, TheBossWearsThePictureOfItsStage) {
  Boss* boss = Spawn(2, GetParam().stage);
  ASSERT_NE(boss, nullptr);
  auto material = engine::Resources::Load<engine::Material>(Boss::kMaterialPath);
  auto texture = engine::Resources::Load<engine::Texture>(GetParam().texture);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(material->mainTexture(), texture);
  EXPECT_TRUE(log.Contains(std::string("EnemyBoss_st8: the boss wears ") + GetParam().texture));
}

INSTANTIATE_TEST_SUITE_P(LastBoss, LastBossTextureTest,
                         ::testing::Values(TextureCase{8, "True/Other/boss_st8_png"},
                                           TextureCase{9, "True/Other/boss_st8_ex09"},
                                           TextureCase{10, "True/Other/boss_st8_ex10"},
                                           TextureCase{11, "True/Other/boss_st8_ex11"},
                                           TextureCase{3, "True/Other/boss_st8_png"}));

TEST_F(LastBossTest, TheFourPicturesDiffer) {
  std::vector<std::vector<uint8_t>> pixels;
  for (int stage : {8, 9, 10, 11})
    pixels.push_back(engine::Resources::Load<engine::Texture>(Boss::TexturePath(stage))->pixels());
  for (size_t a = 0; a < pixels.size(); ++a)
    for (size_t b = a + 1; b < pixels.size(); ++b) EXPECT_NE(pixels[a], pixels[b]) << a << " " << b;
}

// --- the head ---

class LastBossHeadTest : public LastBossTest {
 protected:
  // The head's nose (its local +Y) as a heading on the field, in degrees from +X toward +Z.
  static float NoseDegrees(const engine::Transform& head) {
    return Degrees(head.rotation() * engine::Vector3(0, 1, 0));
  }
  static float Gap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
  }
};

TEST_F(LastBossHeadTest, TheHeadTurnsTowardTheShipsADegreeAFrameOnTopOfItsClip) {
  Boss* boss = Spawn(2);
  ASSERT_NE(boss, nullptr);
  engine::Transform* head = boss->transform().FindInSubtree("core/head", true);
  ASSERT_NE(head, nullptr);
  auto* turn = head->gameObject().GetComponent<game::EnemyBoss_st8_head>();
  ASSERT_NE(turn, nullptr);
  ASSERT_GT(RunUntilState(boss, State::FORM_1), 0);
  // The body no longer turns: the head alone follows the ship.
  boss->setEnabled(false);

  // The ship straight below: the first frame took the head there already.
  player->transform().setPosition({head->position().x, 0, -10});
  Step(2);
  EXPECT_LT(Gap(NoseDegrees(*head), 270.0f), 12.0f) << "toward the ship, give or take the nod of the clip";

  // The ship moves off to the right: the head follows at a degree a frame, the shorter way.
  player->transform().setPosition({head->position().x + 20, 0, head->position().z});
  float previous = turn->oldAngle;
  for (int i = 0; i < 60; ++i) {
    Step();
    EXPECT_NEAR(std::fabs(turn->oldAngle - previous), 1.0f, 1e-4f) << "frame " << i;
    EXPECT_LT(turn->oldAngle, previous) << "toward the ship on the right, the shorter way";
    previous = turn->oldAngle;
  }
  Step(60);
  EXPECT_LT(Gap(NoseDegrees(*head), 0.0f), 12.0f);
}

TEST_F(LastBossHeadTest, WithoutAClipThePoseStaysAndTheTurnDoesNotRunAway) {
  Boss* boss = Spawn(2);
  ASSERT_NE(boss, nullptr);
  engine::Transform* head = boss->transform().FindInSubtree("core/head", true);
  ASSERT_NE(head, nullptr);
  boss->setEnabled(false);
  boss->refAnimation->Stop();
  boss->refAnimation->setEnabled(false);
  player->transform().setPosition({head->position().x - 20, 0, head->position().z});
  Step(300);
  EXPECT_LT(Gap(NoseDegrees(*head), 180.0f), 1.5f) << "the head rests on the ship on the left";
  const engine::Quaternion rest = head->localRotation();
  Step(60);
  EXPECT_GT(std::fabs(glm::dot(head->localRotation(), rest)), 0.9999f) << "and stays there";
}

}  // namespace
}  // namespace bosstest
