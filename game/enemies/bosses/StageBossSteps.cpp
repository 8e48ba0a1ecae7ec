/*
 * Runs the steps shared by the stage bosses, with the boss's own fields as the only state, since
 * the class keeps none. Its state field leads the way: 0 flies in, 1 waits for the running clip
 * and opens the parts, 2 is the battle. ApproachAndOpen is meant to be called each frame until it
 * returns true, after which SetBattleClip and Battle can follow. The mount lookups stay inside the
 * boss's own hierarchy, and Live must be asked before a stored mount is used.
 */
#include "game/enemies/bosses/StageBossSteps.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/enemies/bosses/BossWeaponBase.h"
#include "game/enemies/bosses/EnemyBoss.h"

namespace game {

namespace {

// The top of the boss model: the core script sits on it ("boss_st1(Clone)"), the parts below.
engine::Transform& BossTop(EnemyBoss& boss) { return boss.transform(); }

}  // namespace

// The visitor returns false once a match is held, which ends the search. An object whose
// destruction is already requested is passed over, so a dying part is not handed out as a mount.
engine::GameObject* StageBossSteps::FindInBoss(EnemyBoss& boss, const std::string& name) {
  engine::GameObject* found = nullptr;
  BossTop(boss).gameObject().VisitSubtree(true, [&](const engine::GameObject& object) {
    if (object.name == name && !object.IsDestroyRequested()) found = const_cast<engine::GameObject*>(&object);
    return found == nullptr;
  });
  return found;
}

// Only the first name is compared here, and in full; the rest is resolved below the top. For
// "boss_st1(Clone)/core/back" the slash is at 15 and "core/back" goes to Find. A path without a
// slash can only mean the top itself.
engine::GameObject* StageBossSteps::FindPathInBoss(EnemyBoss& boss, const std::string& path) {
  engine::Transform& top = BossTop(boss);
  const size_t slash = path.find('/');
  if (slash == std::string::npos) return top.gameObject().name == path ? &top.gameObject() : nullptr;
  if (path.compare(0, slash, top.gameObject().name) != 0) return nullptr;
  engine::Transform* found = top.Find(path.substr(slash + 1));
  return found ? &found->gameObject() : nullptr;
}

BossWeaponBase* StageBossSteps::MountOf(EnemyBoss& boss, engine::GameObject* object, const std::string& name) {
  BossWeaponBase* mount = object ? object->GetComponent<BossWeaponBase>() : nullptr;
  if (!mount) engine::Debug::LogWarning(boss.gameObject().name + ": no weapon mount \"" + name + "\"; it never fires");
  return mount;
}

// Object, mount and backScript are written together, so a failed lookup clears all three instead
// of leaving an old mount behind.
void StageBossSteps::FindBackMount(EnemyBoss& boss, const std::string& path, engine::Ref<engine::GameObject>& object,
                                   engine::Ref<BossWeaponBase>& mount) {
  engine::GameObject* found = FindPathInBoss(boss, path);
  object = found;
  mount = MountOf(boss, found, path);
  boss.backScript = mount.Get();
}

BossWeaponBase* StageBossSteps::Live(const engine::Ref<engine::GameObject>& object,
                                     const engine::Ref<BossWeaponBase>& mount) {
  engine::GameObject* o = object.Get();
  if (!o || o->IsDestroyRequested()) return nullptr;
  return mount.Get();
}

// Moves first and compares afterwards, so even a route of fewer than two points gets one step
// before it counts as reached. Only z is compared, against route[1]. At a moveVelocity of 5 and a
// frame of 0.02 s the step is 0.1 towards negative z.
bool StageBossSteps::Approach(EnemyBoss& boss) {
  engine::Transform& t = boss.transform();
  const engine::Vector3 step(0.0f, 0.0f, -boss.moveVelocity * engine::Time::deltaTime());
  if (boss.controller)
    boss.controller->Move(step);
  else
    t.setPosition(t.position() + step);
  return boss.route.size() < 2 || t.position().z <= boss.route[1].z;
}

void StageBossSteps::OpenParts(EnemyBoss& boss, bool playEntryClip) {
  auto* animation = boss.gameObject().GetComponent<engine::Animation>();
  for (size_t i = 0; i < boss.refChildPartObject.size(); ++i) {
    engine::GameObject* part = boss.refChildPartObject[i].Get();
    if (!part) continue;
    // The two part lists are matched by index; the script list may be shorter or hold empty
    // entries, and the part still gets its messages.
    if (i < boss.refChildPartScript.size() && boss.refChildPartScript[i]) boss.refChildPartScript[i]->setEnabled(true);
    part->SendMessage("SetInvalidFlag", engine::Value(false));
    part->SendMessage("SetAttackFlag", engine::Value(true));
  }
  if (playEntryClip && animation) animation->Play(EnemyBoss::kEntryClip);
  boss.state = 2;
}

// Does at most one state's work per call. The opening frame also returns false, so the battle
// starts with the next call, after afterOpening has run.
bool StageBossSteps::ApproachAndOpen(EnemyBoss& boss, engine::Animation* animation,
                                     const std::function<void()>& afterOpening) {
  if (boss.state == 0) {
    if (Approach(boss)) boss.state = 1;
    return false;
  }
  if (boss.state == 1) {
    // Without a clip player there is nothing to wait for, and the parts open at once.
    if (animation && animation->IsPlaying()) return false;
    OpenParts(boss, boss.bossType != 0);
    if (afterOpening) afterOpening();
    return false;
  }
  return true;
}

// The flag is cleared before the clip player is checked, so a boss without one does not try again
// each frame. An unknown clip name leaves the default clip in place, which still gets the speed.
void StageBossSteps::SetBattleClip(EnemyBoss& boss, engine::Animation* animation, const std::string& clipName) {
  if (!boss.isSetAnimSpeed) return;
  boss.isSetAnimSpeed = false;
  if (!animation) return;
  if (!clipName.empty())
    if (auto battleClip = animation->GetClip(clipName)) animation->clip = battleClip;
  if (animation->clip) animation->SetSpeed(animation->clip->name, boss.animSpeed);
}

void StageBossSteps::Battle(EnemyBoss& boss) {
  boss.MoveUpdate();
  if (boss.isInvalid) {
    // The shield is worked out anew each frame: dropped, then raised again by a part that still
    // exists. Once no part is left it stays down as far as this method goes, and the attack and
    // spin below begin in that same frame.
    boss.isInvalid = false;
    for (const auto& part : boss.refChildPartObject)
      if (part) boss.isInvalid = true;
    if (boss.isInvalid) return;
  }
  if (boss.IsEnemyAttack && boss.IsEnemyAttack()) boss.Attack();
  boss.transform().Rotate(engine::Vector3(0.0f, boss.rotSpeed * engine::Time::deltaTime(), 0.0f), true);
}

std::shared_ptr<engine::AnimationClip> StageBossSteps::AddDefaultClipFrames(engine::Animation* animation,
                                                                            const std::string& name, int lastFrame) {
  if (!animation || !animation->clip) {
    engine::Debug::LogWarning("stage boss: no default clip to make \"" + name + "\" from");
    return nullptr;
  }
  animation->AddClip(animation->clip, name, 0, lastFrame);
  return animation->GetClip(name);
}

}  // namespace game
