#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/enemies/bosses/EnemyBoss.h"

namespace engine {
class AnimationClip;
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

class BossWeaponBase;

// What the stage bosses share around their own attack cycles: their weapon mounts found
// inside their own hierarchy, the approach and opening of the core that each of them runs with its
// own clip, and the clips cut from the default one.
class StageBoss : public EnemyBoss {
 public:
  // The object at a name or path inside this boss's own hierarchy, switched off or not: generic
  // names such as "back" never match an object outside the boss. A path starts with the model's
  // name ("boss_st1(Clone)/core/back/..."). Null when there is none.
  engine::GameObject* FindInBoss(const std::string& nameOrPath);

 protected:
  // Fills the mount lists from the objects of those names, in the names' order.
  template <size_t N>
  void FindMounts(const char* const (&names)[N], std::array<engine::Ref<engine::GameObject>, N>& objects,
                  std::array<engine::Ref<BossWeaponBase>, N>& mounts) {
    for (size_t i = 0; i < N; ++i) {
      engine::GameObject* object = FindInBoss(names[i]);
      objects[i] = object;
      mounts[i] = MountOf(object, names[i]);
    }
  }
  // The weapon mount on an object; logged when the object or its mount is missing.
  BossWeaponBase* MountOf(engine::GameObject* object, const std::string& name);
  // The mount while its object lives (it goes with its part).
  static BossWeaponBase* Live(const engine::Ref<engine::GameObject>& object, const engine::Ref<BossWeaponBase>& mount);

  // States 0 and 1 of the bosses that open once no clip plays: the approach, then the opening,
  // after which afterOpening tunes the mounts that have just woken. True once in battle.
  bool ApproachAndOpen(const std::function<void()>& afterOpening = {});
  // The battle's first frame: the clip to play from now on (empty: keep the default clip) at the
  // boss's animation speed. Once per boss, through isSetAnimSpeed.
  void SetBattleClip(const std::string& clipName = {});
  // Adds frames 0..lastFrame of the default clip under a new name; the copy is the boss's own, so
  // events can be added to it. Null (logged) without a clip player or a default clip.
  std::shared_ptr<engine::AnimationClip> AddDefaultClipFrames(const std::string& name, int lastFrame);
  // Shields (true) or opens (false) every part that still exists, through "SetInvalidFlag".
  void ShieldParts(bool shielded);
  // A laser beam of the boss's own at a muzzle, riding on it (so it goes with the muzzle's part), for
  // time seconds at the given width. Only while the core script runs; null when none is made.
  engine::GameObject* CreateBeam(const std::shared_ptr<engine::Prefab>& beamPrefab, engine::Transform* muzzle,
                                 float time, float width);
  // The difficulty as an index of the bosses' tables (normal when the hub holds none of the five).
  static int Difficulty();
  // The transform of an object while it lives.
  static engine::Transform* LiveTransform(const engine::Ref<engine::GameObject>& object);
};

}  // namespace game
