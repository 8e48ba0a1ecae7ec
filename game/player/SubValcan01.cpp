/*
 * Fires single bullets on a timer at a randomly picked enemy. UpdateEachClass chooses the target
 * and keeps the rhythm, while Fire aims and takes the start point from the level's table row. Both
 * share counter, the place in the current round, which Fire reads before it is advanced.
 */
#include "game/player/SubValcan01.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"

namespace game {

const int SubValcan01::shot_type_table[kLevels][kRowSize] = {
    {1, 0, -1, -1, -1, -1, -1}, {2, 1, 2, -1, -1, -1, -1}, {3, 0, 1, 2, -1, -1, -1},
    {4, 1, 2, 3, 4, -1, -1},    {5, 0, 1, 2, 3, 4, -1},    {6, 1, 2, 3, 4, 5, 6},
};

// The clamp keeps the result a valid row of shot_type_table.
int SubValcan01::Level() const { return std::clamp(GameManager::GetWeaponLevel(), 0, kLevels - 1); }

void SubValcan01::InitEachClass() {
  valcanSpeed = 30.0f;
  valcanMove = engine::Vector3(0, 0, valcanSpeed);
  counter = 0;
  // From 0.1 s between shots at level 0 down to 0.05 s at level 5.
  waitTime = WAIT_TIME - 0.01f * static_cast<float>(Level());
}

void SubValcan01::MyDestroy() { engine::Destroy(&gameObject()); }

engine::Vector3 SubValcan01::PatternPoint(engine::Vector3 origin, engine::Vector3 aim, int code) {
  // Code 0 and the -1 filler both mean no offset.
  if (code < 1 || code > 6) return origin;
  // Headings run from +Z toward +X. With the aim along +Z and code 3, the heading is 0 + pi/2 and
  // the distance 0.35 x 2, so the bullet starts 0.7 units toward +X.
  float heading = std::atan2(aim.x, aim.z) + (code % 2 == 1 ? 1.0f : -1.0f) * engine::kPi / 2;
  heading = std::clamp(heading, -engine::kPi, engine::kPi);
  const float distance = kSideStep * static_cast<float>((code + 1) / 2);
  return origin + distance * engine::Vector3(std::sin(heading), 0.0f, std::cos(heading));
}

void SubValcan01::UpdateEachClass() {
  time -= engine::Time::deltaTime();
  if (time >= 0.0f) return;
  const std::vector<engine::GameObject*> enemies = engine::GameObject::FindGameObjectsWithTag("Enemy");
  if (enemies.empty()) {
    // The counter is left alone, so the round resumes where it stopped when enemies return.
    time = waitTime;
    return;
  }
  const int level = Level();
  Fire(enemies[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(enemies.size())))]->transform().position(),
       level);
  const int n = shot_type_table[level][0];
  ++counter;
  bool roundDone = false;
  // At level 2, n is 3: the third shot resets the counter and waits 0.08 + 0.1 s. At level 0 every
  // shot is a whole round, so no pause is added.
  if (counter >= n) {
    counter = 0;
    roundDone = level > 0;
  }
  time = waitTime + (roundDone ? kRoundPause : 0.0f);
}

void SubValcan01::Fire(engine::Vector3 target, int level) {
  const engine::Vector3 origin = transform().position();
  // Aimed on the play plane: the bullets fly at the turret's height.
  engine::Vector3 toTarget = target - origin;
  toTarget.y = 0.0f;
  // A target straight above or below gives no direction to normalize, so the previous aim is kept.
  if (glm::length(toTarget) > 1e-6f) valcanMove = glm::normalize(toTarget) * valcanSpeed;
  const int n = shot_type_table[level][0];
  // The + 1 skips the count in column 0. The modulo covers a level drop in mid-round: counter 5
  // with n = 3 reads the third code.
  const int code = shot_type_table[level][counter % n + 1];
  engine::Vector3 start = PatternPoint(origin, valcanMove, code);
  start.y = origin.y;
  if (valcanPrefab) {
    engine::GameObject* bullet = engine::Instantiate(*valcanPrefab, start, engine::Rotation::LookRotation(valcanMove));
    if (auto* body = bullet ? bullet->GetComponent<engine::Rigidbody>() : nullptr) body->velocity = valcanMove;
  }
  MySound::Play(MySound::SE_SHOT_VULCAN_MIN, MySound::ONCE);
}

}  // namespace game
