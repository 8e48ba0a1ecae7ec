#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
class Material;
class Prefab;
}  // namespace engine

namespace game {
class BossWeaponBase;
class EnemyBoss;
class EnemyBossChildLifeController;
}  // namespace game

namespace content {

// One piece of a merged model: a mesh at a point, turned by Euler degrees, scaled, in a colour.
engine::MeshBuilder::Part BossShape(std::shared_ptr<engine::Mesh> mesh, engine::Vector3 at, engine::Color color,
                                    engine::Vector3 euler = engine::Vector3(0.0f),
                                    engine::Vector3 scale = engine::Vector3(1.0f));

// Builds a boss hierarchy: pieces of merged procedural meshes in the boss's one material (the
// core's hit flash tints it, so the whole boss flashes together), trigger colliders on "Enemy",
// and the components that make a piece a destructible part, a relay or a weapon mount.
class BossKit {
 public:
  using Parts = std::vector<engine::MeshBuilder::Part>;
  using Vector3 = engine::Vector3;

  // stage 1..8: the boss draws with "True/Other/boss_st" + stage.
  BossKit(engine::GameObject& root, int stage);

  // A child object at a local pose. With a shape, it draws the merged parts; each boss's meshes
  // are made once and shared by every copy (nothing to upload when a boss comes again).
  engine::GameObject* Piece(engine::GameObject* parent, const std::string& name, Vector3 position,
                            Vector3 euler = Vector3(0.0f), const std::function<Parts()>& shape = {});

  // The core: the boss's collider and character mover on the root, over its body `offset` units
  // along z from the root. Kept narrower than the body, since it soaks up the player's shots while
  // the parts stand: shots past its sides reach the parts behind it.
  void Core(float offset, float radius);
  // The core's template values: its parts in the boss's part order, its own bullet, the death
  // effect and explosion, and whether it replays its clip in battle (bossType not 0).
  void ArmCore(game::EnemyBoss& boss, const std::vector<engine::GameObject*>& parts, const char* bullet,
               int bossType) const;
  // Makes a piece a destructible part: its life controller first, a box collider on "Enemy".
  game::EnemyBossChildLifeController* Part(engine::GameObject* piece, Vector3 colliderSize, Vector3 centre = {});
  // An extra collider of a part on another piece: its hits and stuns go to the part.
  void Relay(engine::GameObject* piece, engine::GameObject* part, Vector3 colliderSize);
  // A piece that explodes and falls away once all the listed parts are gone.
  void FallsWith(engine::GameObject* piece, const std::vector<engine::GameObject*>& parts);

  // A weapon mount of kind T first on a new muzzle object; yaw 180 points it down the screen.
  template <class T>
  T* Mount(engine::GameObject* parent, const std::string& name, Vector3 position, const char* shot,
           float yaw = 180.0f) {
    engine::GameObject* muzzle = Piece(parent, name, position, {0, yaw, 0});
    auto* mount = muzzle->AddComponent<T>();
    Arm(*mount, shot);
    return mount;
  }
  // An engine's exhaust at the back of the body: a short glow in flight that draws out into a
  // trail when the boss climbs away at a time-out.
  void Thruster(engine::GameObject* parent, Vector3 position);
  // A plain muzzle (the boss makes its own shots there), facing down the screen unless turned.
  engine::GameObject* Muzzle(engine::GameObject* parent, const std::string& name, Vector3 position, float yaw = 180.0f);

  // A swing of one animated value over the boss's clip: base + amplitude x sin, whole cycles, so
  // that the clip ends as it began and can replay in battle without a jump.
  struct Swing {
    std::string path;      // from the root, "" for the root itself
    std::string property;  // "localEulerAngles.y", "localPosition.z", ...
    float base = 0.0f;
    float amplitude = 0.0f;
    int cycles = 1;
  };
  // A keyed motion of one animated value: (seconds, value) pairs, straight lines between them. For
  // a clip that replays, the last value is the first.
  struct Track {
    std::string path;
    std::string property;
    std::vector<std::pair<float, float>> keys;
  };
  // The boss's animation with its default clip "Take 001" (the entry and opening motion, replayed
  // in battle by some bosses): `seconds` long (kClipSeconds unless the boss cuts longer clips out
  // of it) at 30 frames a second.
  static constexpr float kClipSeconds = 4.0f;
  void Clip(const std::vector<Swing>& swings, const std::vector<Track>& tracks = {}, float seconds = kClipSeconds);

  engine::GameObject& root() const { return root_; }

 private:
  void Arm(game::BossWeaponBase& mount, const char* shot) const;

  engine::GameObject& root_;
  std::string meshPrefix_;
  std::shared_ptr<engine::Material> material_;
  std::string stageName_;
};

}  // namespace content
