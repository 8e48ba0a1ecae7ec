/*
 * Moves a snake by replaying its leader's path. Ready sizes a ring of positions and spawns the
 * leader; each Update then spawns due members, steps the ring, places members from older slots and
 * records the leader in the current one. route[0] is that ring, shared by all snakes, and
 * nextRouteId is its write position. Ready must run before Update, which otherwise returns false
 * at once.
 */
#include "game/enemies/formations/EnemyGroup15.h"

#include "engine/core/Debug.h"
#include "engine/core/ElementAt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/Hit.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/enemies/EnemyGoast.h"

namespace game {

void EnemyGroup15::Init() {
  // No route length is given here because the track depends on the member count, known only in
  // Ready.
  AllocateGroups(std::vector<float>(static_cast<size_t>(SnakeNum()), 0.0f), {});
  changeTime = 0.9f;
  changeAngle = 6.0f;
}

void EnemyGroup15::Ready(int type) {
  const int perSnake = MembersPerSnake(RandomExtra());
  StartRun(type, std::vector<int>(static_cast<size_t>(SnakeNum()), perSnake));

  // One slot per frame of the longest lag plus one: 12 members give 241 slots, and the last member
  // lags 240. Update counts allNum down, so the size has to be taken now.
  const size_t length = static_cast<size_t>(allNum * FRAME_INTERVAL + 1);
  appearPosition = {engine::Random::Range(Hit::screenLeft, Hit::screenRight), 0.0f, Hit::screenTop + 1.0f};
  // Every slot starts at the entry point, so members wait there until the recorded path reaches
  // them.
  route[0].assign(length, appearPosition);
  createNumbers.assign(static_cast<size_t>(enemyGroupNum), 0);
  refEnemyObjects.assign(static_cast<size_t>(enemyGroupNum),
                         std::vector<engine::Ref<engine::GameObject>>(static_cast<size_t>(perSnake)));
  refEnemyScripts.assign(static_cast<size_t>(enemyGroupNum),
                         std::vector<engine::Ref<Enemy>>(static_cast<size_t>(perSnake)));
  frameCount = 0;
  nextRouteId = 0;
  isOneLoop = false;

  // A leader left from an earlier run is removed first, so two never exist at once.
  if (engine::GameObject* old = refGoastObject.Get()) engine::Destroy(old);
  refGoastObject.Reset();
  const int leaderType = EnemyGenerator::ENEMY_TYPE::TYPE_GOAST_J;
  const std::shared_ptr<engine::Prefab>* leaderPrefab = engine::ElementAt(enemyPrefab, leaderType);
  if (!leaderPrefab || !*leaderPrefab) {
    engine::Debug::LogWarning("EnemyGroup15: no snake leader template; the members stay at the entry point");
    return;
  }
  engine::GameObject* leader = engine::Instantiate(*leaderPrefab, appearPosition, engine::kIdentityRotation);
  auto* goast = leader ? leader->GetComponent<EnemyGoast>() : nullptr;
  if (!goast) {
    engine::Debug::LogWarning("EnemyGroup15: the snake leader template has no EnemyGoast; no leader");
    if (leader) engine::Destroy(leader);
    return;
  }
  refGoastObject = leader;
  // A type outside 0 to 9 uses the first speed, 19, instead of reading past the table.
  const int speedIndex = (type >= 0 && type < 10) ? type : 0;
  goast->SetVelocity(static_cast<float>(kLeaderSpeed[speedIndex]));
  goast->SetId(enemyId);
  goast->SetFormation(nullptr, Enemy::MOVE_PATTERN::FORMATION, 0, changeTime, changeAngle);
}

bool EnemyGroup15::Update() {
  Route& track = route[0];
  const int length = static_cast<int>(track.size());
  if (length == 0) return false;  // never readied

  ++frameCount;
  for (int g = 0; g < enemyGroupNum; ++g) {
    const size_t gi = static_cast<size_t>(g);
    const int made = createNumbers[gi];
    // Member 0 is due at frame 20, member 1 at 40, and so on. The counter and allNum move on even
    // when creation fails, so a missing template cannot keep the run open.
    if (frameCount >= made * FRAME_INTERVAL + FRAME_INTERVAL && made < enemyNum[gi] &&
        !refEnemyObjects[gi][static_cast<size_t>(made)]) {
      Enemy* created = CreateEnemy(g);
      if (created) created->SetId(enemyId);
      ++createNumbers[gi];
      --allNum;
    }
  }

  if (++nextRouteId >= length) {
    nextRouteId = 0;
    isOneLoop = true;
  }
  for (int g = 0; g < enemyGroupNum; ++g) {
    const auto& members = refEnemyScripts[static_cast<size_t>(g)];
    for (size_t j = 0; j < members.size(); ++j) {
      Enemy* member = members[j].Get();
      if (!member) continue;
      // The lag grows by 20 slots per member, so the third one (j = 2) is placed 60 frames behind
      // the leader.
      const int index = EnemyGoast::TrackIndex(nextRouteId, FRAME_INTERVAL * static_cast<int>(j + 1), length);
      member->SetPosition(track[static_cast<size_t>(index)]);
    }
  }

  if (engine::GameObject* leader = refGoastObject.Get()) {
    track[static_cast<size_t>(nextRouteId)] = leader->transform().position();
    // The leader goes only after the ring has wrapped once and every snake's head has spawned and
    // died. The createNumbers test matters because a head not yet spawned also has an empty
    // reference.
    bool headsGone = isOneLoop;
    for (int g = 0; g < enemyGroupNum && headsGone; ++g) {
      const size_t gi = static_cast<size_t>(g);
      headsGone = createNumbers[gi] > 0 && !refEnemyObjects[gi][0];
    }
    if (headsGone) {
      engine::Destroy(leader);
      refGoastObject.Reset();
    }
  }
  // The run lasts while a leader exists or members remain to be spawned.
  return refGoastObject || allNum > 0;
}

Enemy* EnemyGroup15::CreateEnemy(int groupId) {
  const size_t g = static_cast<size_t>(groupId);
  // Update raises the counter after this call, so it still names the free slot.
  const size_t slot = static_cast<size_t>(createNumbers[g]);
  const std::shared_ptr<engine::Prefab>* prefab = engine::ElementAt(enemyPrefab, enemyType);
  if (!prefab || !*prefab) {
    engine::Debug::LogWarning("EnemyGroup15: no enemy template of type " + std::to_string(enemyType) +
                              "; nothing spawned");
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*prefab, appearPosition, engine::kIdentityRotation);
  Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr;
  if (!enemy) {
    engine::Debug::LogWarning("EnemyGroup15: enemy template has no Enemy component");
    if (object) engine::Destroy(object);
    return nullptr;
  }
  // Stored before the head is read below, or the first member would get a null head.
  refEnemyObjects[g][slot] = object;
  refEnemyScripts[g][slot] = enemy;
  // The head follows itself; once it is gone the rest of its snake breaks away.
  engine::GameObject* head = refEnemyObjects[g][0].Get();
  enemy->SetFormation(head, Enemy::MOVE_PATTERN::FORMATION, MemberState(groupId), changeTime, changeAngle);
  Register(enemy);
  return enemy;
}

}  // namespace game
