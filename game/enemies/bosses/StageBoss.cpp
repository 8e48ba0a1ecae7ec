#include "game/enemies/bosses/StageBoss.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
  if (!isSetAnimSpeed) return;
  isSetAnimSpeed = false;
  engine::Animation* animation = CoreAnimation();
  if (!animation) return;
  if (!clipName.empty())
    if (auto battleClip = animation->GetClip(clipName)) animation->clip = battleClip;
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

}  // namespace game
