/*
 * Holds the steps that stage bosses share: finding objects and weapon mounts in the model, the
 * approach and opening, the battle clip's speed, and beams. A boss calls ApproachAndOpen each
 * frame and holds back its own battle until that returns true. Parts and muzzles can be destroyed
 * during the fight, so the lookups treat an object marked for destruction as already gone.
 */
#include "game/enemies/bosses/StageBoss.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/enemies/attacks/EnemyAttackLaser.h"
#include "game/enemies/bosses/BossWeaponBase.h"

namespace game {

engine::GameObject* StageBoss::FindInBoss(const std::string& nameOrPath) {
  engine::Transform* found = transform().FindInSubtree(nameOrPath, true);
  return found ? &found->gameObject() : nullptr;
}

BossWeaponBase* StageBoss::MountOf(engine::GameObject* object, const std::string& name) {
  BossWeaponBase* mount = object ? object->GetComponent<BossWeaponBase>() : nullptr;
  if (!mount) engine::Debug::LogWarning(gameObject().name + ": no weapon mount \"" + name + "\"; it never fires");
  return mount;
}

BossWeaponBase* StageBoss::Live(const engine::Ref<engine::GameObject>& object,
                                const engine::Ref<BossWeaponBase>& mount) {
  engine::GameObject* o = object.Get();
  if (!o || o->IsDestroyRequested()) return nullptr;
  return mount.Get();
}

// Returns true only from state 2 on. The frame that opens the parts still returns false, so the
// battle starts one call later, after afterOpening has run its single time. Without a clip player
// the parts open at once.
bool StageBoss::ApproachAndOpen(const std::function<void()>& afterOpening) {
  if (state == 0) {
    if (ApproachStep()) state = 1;
    return false;
  }
  if (state == 1) {
    engine::Animation* animation = CoreAnimation();
    if (animation && animation->IsPlaying()) return false;
    OpenParts();
    state = 2;
    if (afterOpening) afterOpening();
    return false;
  }
  return true;
}

void StageBoss::SetBattleClip(const std::string& clipName) {
  // The flag makes this a one-time step, and it is used up even if no clip player is found.
  if (!isSetAnimSpeed) return;
  isSetAnimSpeed = false;
  engine::Animation* animation = CoreAnimation();
  if (!animation) return;
  if (!clipName.empty())
    if (auto battleClip = animation->GetClip(clipName)) animation->clip = battleClip;
  // The speed goes to the clip actually set, so an empty or unknown clipName still speeds up the
  // default clip.
  if (animation->clip) animation->SetSpeed(animation->clip->name, animSpeed);
}

std::shared_ptr<engine::AnimationClip> StageBoss::AddDefaultClipFrames(const std::string& name, int lastFrame) {
  engine::Animation* animation = CoreAnimation();
  if (!animation || !animation->clip) {
    engine::Debug::LogWarning(gameObject().name + ": no default clip to make \"" + name + "\" from");
    return nullptr;
  }
  animation->AddClip(animation->clip, name, 0, lastFrame);
  return animation->GetClip(name);
}

void StageBoss::ShieldParts(bool shielded) {
  for (const auto& part : refChildPartObject)
    if (engine::GameObject* object = part.Get(); object && !object->IsDestroyRequested())
      object->SendMessage("SetInvalidFlag", shielded);
}

engine::GameObject* StageBoss::CreateBeam(const std::shared_ptr<engine::Prefab>& beamPrefab, engine::Transform* muzzle,
                                          float time, float width) {
  if (!enabled() || !muzzle || !beamPrefab) return nullptr;
  engine::GameObject* beam = engine::Instantiate(beamPrefab, muzzle->position(), muzzle->rotation());
  if (!beam) return nullptr;
  // As a child of the muzzle the beam follows its turns while it lasts.
  beam->transform().SetParent(muzzle, true);
  if (auto* laser = beam->GetComponent<EnemyAttackLaser>()) laser->SetData(time, width);
  return beam;
}

int StageBoss::Difficulty() {
  const int level = GameManager::GetGameLevel();
  // A level outside the table, such as -1 or MAX itself, becomes NORMAL, so the result can index
  // an array of MAX entries.
  return level < 0 || level >= GameManager::GAME_LEVEL::MAX ? static_cast<int>(GameManager::GAME_LEVEL::NORMAL) : level;
}

engine::Transform* StageBoss::LiveTransform(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.Get();
  return o && !o->IsDestroyRequested() ? &o->transform() : nullptr;
}

}  // namespace game
