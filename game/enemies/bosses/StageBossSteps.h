#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Animation;
class AnimationClip;
class GameObject;
}  // namespace engine

namespace game {

class BossWeaponBase;
class EnemyBoss;

// What the stage bosses of stages 1 to 4 share around their own attack cycles: finding their
// weapon mounts inside their own hierarchy, and the approach, opening and battle steps of the core
// that each of them runs in its own order.
class StageBossSteps {
 public:
  // The object of that name in the boss's own hierarchy (from the boss model's top, where the core script sits),
  // switched off or not: names such as "back" or "left" must never match an object of another
  // boss or of the stage. Null when there is none.
  static engine::GameObject* FindInBoss(EnemyBoss& boss, const std::string& name);
  // A path whose first name is the boss model ("boss_st1(Clone)/core/back/..."), resolved from
  // this boss's own model.
  static engine::GameObject* FindPathInBoss(EnemyBoss& boss, const std::string& path);
  // The weapon mount on an object; logged when the object or its mount is missing.
  static BossWeaponBase* MountOf(EnemyBoss& boss, engine::GameObject* object, const std::string& name);
  // Fills the mount lists from the objects of those names inside the boss, in the names' order.
  template <size_t N>
  static void FindMounts(EnemyBoss& boss, const char* const (&names)[N],
                         std::array<engine::Ref<engine::GameObject>, N>& objects,
                         std::array<engine::Ref<BossWeaponBase>, N>& mounts) {
    for (size_t i = 0; i < N; ++i) {
      engine::GameObject* object = FindInBoss(boss, names[i]);
      objects[i] = object;
      mounts[i] = MountOf(boss, object, names[i]);
    }
  }
  // The rear mount at a path of the boss model; also the boss's backScript.
  static void FindBackMount(EnemyBoss& boss, const std::string& path, engine::Ref<engine::GameObject>& object,
                            engine::Ref<BossWeaponBase>& mount);
  // The mount while its object lives (it goes with its part).
  static BossWeaponBase* Live(const engine::Ref<engine::GameObject>& object, const engine::Ref<BossWeaponBase>& mount);

  // State 0: flies down the screen; true once the boss has reached its first route point.
  static bool Approach(EnemyBoss& boss);
  // State 1's end: every part's script on, its mounts woken, the battle state.
  static void OpenParts(EnemyBoss& boss, bool playEntryClip);
  // States 0 and 1 of the bosses that open once no clip plays: the approach, then the opening,
  // after which afterOpening tunes the mounts that have just woken. True once in battle.
  static bool ApproachAndOpen(EnemyBoss& boss, engine::Animation* animation,
                              const std::function<void()>& afterOpening = {});
  // The battle's first frame: the clip to play from now on (none: keep the default clip) at the
  // boss's animation speed. Once per boss, through its isSetAnimSpeed.
  static void SetBattleClip(EnemyBoss& boss, engine::Animation* animation, const std::string& clipName = {});
  // The base battle steps: route movement, the core shielded while a part lives, and once they
  // are all gone the core's own volley and spin.
  static void Battle(EnemyBoss& boss);
  // Adds frames 0..lastFrame of the default clip under a new name; the copy is the boss's own, so
  // events can be added to it. Null (logged) when the boss has no clip player or no default clip.
  static std::shared_ptr<engine::AnimationClip> AddDefaultClipFrames(engine::Animation* animation,
                                                                     const std::string& name, int lastFrame);
};

}  // namespace game
