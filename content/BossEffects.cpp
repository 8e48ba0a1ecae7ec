/*
 * Registers builder functions under resource paths; a builder receives an empty root object and
 * fills it with emitters, meshes and game components. The explosions are described as Blast
 * values, which AddBlast turns into one particle emitter each, and BuildExplosion works out from
 * the same values when the object may go. The rush explosion, the stage end and the warp-in are
 * put together by hand from child objects, with their timing taken from game components, burst
 * times or an animation clip. Meshes and the gate's clip are made on first use and then shared by
 * later copies.
 */
#include "content/BossEffects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/Mothership.h"
#include "content/Palette.h"
#include "content/PlayerShotsLook.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/EffectBossRushExplosion.h"
#include "game/core/EffectScaleLinear.h"
#include "game/core/EffectStartEnd.h"
#include "game/core/EffectTimeLimit.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/enemies/bosses/BossAppearSequence.h"
#include "game/enemies/bosses/EffectBossDeath.h"
#include "game/enemies/bosses/EffectBossEscape.h"
#include "game/scenes/Play.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::ParticleEmitter;
using engine::Vector3;

// The factory captures the name and the builder by value, so it stays usable after this call has
// returned and its arguments are gone. Each run of the factory makes a new Prefab.
void RegisterPrefab(const char* path, const std::string& name, std::function<void(GameObject&)> build) {
  engine::Resources::Register<engine::Prefab>(path,
                                              [name, build] { return std::make_shared<engine::Prefab>(name, build); });
}

// One layer of an explosion: additive sparks thrown out on the play plane, in bursts.
struct Blast {
  // Time in seconds and number of sparks for each burst, in rising order of time, since LastSpark
  // reads just the final entry.
  std::vector<ParticleEmitter::Burst> bursts;
  // Size and life are upper limits: AddBlast lets sparks start at half of either, so a life of 0.6
  // means 0.3 to 0.6 seconds.
  float size = 1.5f;
  float speed = 5.0f;
  float life = 0.6f;
  float radius = 0.0f;  // bursts scattered over this distance
  Color start = Palette::kFireFlash;
  // An end colour with zero alpha lets the sparks fade out rather than vanish at full brightness.
  Color end = Palette::WithAlpha(Palette::kEnemyOrange, 0);
  // A fraction of the spark's starting size, not a size in units.
  float endSize = 0.3f;
};

// Adds one more emitter to the object on each call, so several layers can sit on the same object.
// The emitter is returned for callers that need more than bursts, as the warp-in does when it
// switches on a steady stream.
ParticleEmitter* AddBlast(GameObject& object, const Blast& blast) {
  auto* sparks = object.AddComponent<ParticleEmitter>();
  sparks->setSharedMaterial(PlayerShotsLook::GlowMaterial());
  // No steady stream: sparks come from the bursts alone unless the caller raises the rate
  // afterwards.
  sparks->emissionRate = 0;
  sparks->bursts = blast.bursts;
  sparks->minLifetime = blast.life * 0.5f;
  sparks->maxLifetime = blast.life;
  sparks->minSize = blast.size * 0.5f;
  sparks->maxSize = blast.size;
  sparks->emitterRadius = blast.radius;
  // The zero in Y keeps the random scatter on the play plane.
  sparks->randomVelocity = Vector3(blast.speed, 0, blast.speed);
  sparks->endSizeScale = blast.endSize;
  sparks->startColor = blast.start;
  sparks->endColor = blast.end;
  return sparks;
}

// Game time, so an explosion caught by the pause waits with it.
void RemoveAfter(GameObject& object, float seconds) {
  object.AddComponent<game::EffectTimeLimit>()->timeLimit = seconds;
}

float LastSpark(const Blast& blast) { return blast.bursts.empty() ? 0.0f : blast.bursts.back().time + blast.life; }

// Layers on one object: a white flash, the fireball and the slower embers after it. The object
// goes once the last layer is spent.
void BuildExplosion(GameObject& root, const std::vector<Blast>& layers) {
  // The slowest layer decides, whatever its place in the list. For a part's explosion the layers
  // end at 0.2, 0.75 and 1.2 seconds, so the object is removed at 1.3; the extra tenth keeps the
  // last sparks from being cut off.
  float end = 0.0f;
  for (const Blast& blast : layers) {
    AddBlast(root, blast);
    end = std::max(end, LastSpark(blast));
  }
  RemoveAfter(root, end + 0.1f);
}

// The flash is over in 0.2 seconds, the fireball comes in two bursts, and the embers start a tenth
// of a second late and live longest, which sets the lifetime of the whole object.
void BuildPartExplosion(GameObject& root) {
  BuildExplosion(root, {
                           {.bursts = {{0.0f, 2}},
                            .size = 3.0f,
                            .speed = 0.5f,
                            .life = 0.2f,
                            .start = Palette::kFireFlash,
                            .end = Palette::WithAlpha(Palette::kEnemyOrange, 0)},
                           {.bursts = {{0.0f, 10}, {0.15f, 6}},
                            .size = 1.8f,
                            .speed = 6.0f,
                            .life = 0.6f,
                            .radius = 0.8f,
                            .start = Palette::WithAlpha(Palette::kEnemyAmber, 0.8f),
                            .end = Palette::WithAlpha(Palette::kEnemyRust, 0)},
                           {.bursts = {{0.1f, 8}},
                            .size = 1.0f,
                            .speed = 3.0f,
                            .life = 1.1f,
                            .radius = 1.0f,
                            .start = Palette::WithAlpha(Palette::kEnemyOrange, 0.7f),
                            .end = Palette::WithAlpha(Palette::kEnemyRust, 0)},
                       });
}

// A whole boss going up: blasts scattered over its body for a second and a half, then the big one.
void BuildBossExplosion(GameObject& root) {
  std::vector<ParticleEmitter::Burst> scattered;
  // Eight bursts from 0 to 1.26 seconds, 64 sparks in all. They stop shortly before the big blast
  // at 1.5; a longer run would need the later layers moved back as well.
  for (int i = 0; i < 8; ++i) scattered.push_back({0.18f * static_cast<float>(i), 8});
  // The embers end last, at 1.6 + 2.0 = 3.6 seconds, so the object goes at 3.7.
  BuildExplosion(root, {
                           {.bursts = scattered,
                            .size = 2.6f,
                            .speed = 4.0f,
                            .life = 0.7f,
                            .radius = 5.0f,
                            .start = Palette::WithAlpha(Palette::kEnemyAmber, 0.8f)},
                           {.bursts = {{1.5f, 4}},
                            .size = 10.0f,
                            .speed = 1.0f,
                            .life = 0.45f,
                            .start = Palette::kWhite,
                            .end = Palette::WithAlpha(Palette::kFireFlash, 0)},
                           {.bursts = {{1.5f, 30}},
                            .size = 3.0f,
                            .speed = 12.0f,
                            .life = 1.2f,
                            .radius = 1.5f,
                            .start = Palette::WithAlpha(Palette::kEnemyAmber, 0.8f)},
                           {.bursts = {{1.6f, 24}},
                            .size = 1.6f,
                            .speed = 5.0f,
                            .life = 2.0f,
                            .radius = 3.0f,
                            .start = Palette::kEnemyAmber,
                            .end = Palette::WithAlpha(Palette::kEnemyRust, 0)},
                       });
}

// A boss of the rush going up: a white flash that shrinks away and four blasts over its body,
// one with each of the explosion's four sounds; each blast and the flash remove themselves, and
// the explosion goes after them.
void BuildRushExplosion(GameObject& root) {
  root.AddComponent<game::EffectBossRushExplosion>();
  GameObject* flash = GameObject::Create("Flash");
  flash->transform().SetParent(&root.transform(), false);
  // Built for the first explosion and then kept for the rest of the program, so later explosions
  // share one mesh; changing it would change them all.
  static std::shared_ptr<engine::Mesh> disc;
  if (!disc) disc = PlayerShotsLook::GlowDisc(6.0f, Palette::kFireFlash);
  flash->AddComponent<engine::MeshFilter>(disc);
  flash->AddComponent<engine::MeshRenderer>(PlayerShotsLook::GlowMaterial());
  auto* shrink = flash->AddComponent<game::EffectScaleLinear>();
  shrink->scaleTime = 0.5f;
  shrink->SetDeath();

  // Indexed by the sound loop below, so it needs at least SOUND_COUNT entries.
  const Vector3 spots[] = {{0, 0, 0}, {-3.5f, 0, 2.0f}, {3.0f, 0, -1.5f}, {0.5f, 0, 3.0f}};
  for (int i = 0; i < game::EffectBossRushExplosion::SOUND_COUNT; ++i) {
    GameObject* blast = GameObject::Create("Blast");
    blast->transform().SetParent(&root.transform(), false);
    blast->transform().setLocalPosition(spots[i]);
    const Blast look{.bursts = {{0.0f, 12}},
                     .size = 2.4f,
                     .speed = 6.0f,
                     .life = 0.8f,
                     .radius = 1.5f,
                     .start = Palette::WithAlpha(Palette::kEnemyAmber, 0.85f)};
    AddBlast(*blast, look);
    // The four blasts have the same burst at time 0; the stagger comes from these windows. Blast i
    // opens i sound intervals after the first, in step with the sounds, and stays open for a tenth
    // of a second.
    auto* window = blast->AddComponent<game::EffectStartEnd>();
    window->start = game::EffectBossRushExplosion::SOUND_INTERVAL * static_cast<float>(i);
    window->end = window->start + 0.1f;
    // The limit includes the blast's own delay: 0.8 seconds of sparks and a tenth to spare,
    // counted from the window's start. Without the delay added in, later blasts could be removed
    // too early.
    RemoveAfter(*blast, window->start + LastSpark(look) + 0.1f);
  }
}

// The stage end after a defeat: the wreck keeps bursting where it died while the explosion sounds
// build up, and goes up in one last blast with the fifth of them (about six seconds in).
void BuildStageEnd(GameObject& root) {
  // Unlike the explosions above, no time limit is set here; the burst times below have to be kept
  // in step with the sequence by hand.
  root.AddComponent<game::EffectBossDeath>();
  GameObject* fire = GameObject::Create("Fire");
  fire->transform().SetParent(&root.transform(), false);
  std::vector<ParticleEmitter::Burst> rolling;
  // Six sparks every quarter of a second from 0 to 5.75, so the rolling fire runs right up to the
  // final blast at 6.
  for (int i = 0; i < 24; ++i) rolling.push_back({0.25f * static_cast<float>(i), 6});
  AddBlast(*fire, {.bursts = rolling,
                   .size = 2.6f,
                   .speed = 3.5f,
                   .life = 0.8f,
                   .radius = 5.0f,
                   .start = Palette::WithAlpha(Palette::kEnemyAmber, 0.8f)});
  AddBlast(*fire, {.bursts = {{6.0f, 5}},
                   .size = 14.0f,
                   .speed = 1.0f,
                   .life = 0.6f,
                   .start = Palette::kWhite,
                   .end = Palette::WithAlpha(Palette::kFireFlash, 0)});
  // The second burst thickens the blast just after the flash. Its last sparks are gone by 6.3 +
  // 1.4 = 7.7 seconds, so the object has to last that long for the blast to be seen in full.
  AddBlast(*fire, {.bursts = {{6.0f, 50}, {6.3f, 30}}, .size = 3.5f, .speed = 14.0f, .life = 1.4f, .radius = 2.0f});
}

// The warp-in: a glowing gate that opens, holds while the boss grows out of it and closes, with
// sparks pouring from its rim.
std::shared_ptr<engine::AnimationClip> GateClip() {
  auto clip = std::make_shared<engine::AnimationClip>("BossAppearEffect");
  // Holds the last key, so the gate stays shut at scale 0 after 2.8 seconds instead of springing
  // back to its opening size.
  clip->wrapMode = engine::WrapMode::ClampForever;
  engine::AnimationCurve scale;
  // Overshoots to 1.1 at half a second, settles to full size at 0.8, holds until 2.2 and closes by
  // 2.8.
  for (auto [time, value] : {std::pair{0.0f, 0.05f}, {0.5f, 1.1f}, {0.8f, 1.0f}, {2.2f, 1.0f}, {2.8f, 0.0f}})
    scale.AddKey(time, value);
  // The same curve on X and Z keeps the gate round; Y is left alone, as the gate lies flat on the
  // play plane.
  clip->SetCurve("", "localScale.x", scale);
  clip->SetCurve("", "localScale.z", scale);
  engine::AnimationCurve spin;
  spin.AddKey(0.0f, 0.0f);
  spin.AddKey(2.8f, 300.0f);
  clip->SetCurve("", "localEulerAngles.y", spin);
  return clip;
}

void BuildAppearEffect(GameObject& root) {
  GameObject* gate = GameObject::Create("Gate");
  gate->transform().SetParent(&root.transform(), false);
  static std::shared_ptr<engine::Mesh> ring;
  if (!ring) {
    std::vector<engine::MeshBuilder::Part> glows;
    // Eight discs 45 degrees apart on a circle of radius 6; the second, for example, sits at about
    // (4.24, 0, 4.24).
    for (int i = 0; i < 8; ++i) {
      const float a = glm::radians(45.0f * static_cast<float>(i));
      glm::mat4 m = glm::translate(glm::mat4(1.0f), Vector3(std::cos(a) * 6.0f, 0.0f, std::sin(a) * 6.0f));
      glows.push_back({PlayerShotsLook::GlowDisc(1.4f, Palette::kShotMagenta), m, Palette::kWhite});
    }
    glows.push_back({PlayerShotsLook::GlowDisc(3.0f, Palette::kShotMagenta), glm::mat4(1.0f), Palette::kWhite});
    ring = engine::MeshBuilder::Combine(glows, "BossAppearGate");
  }
  gate->AddComponent<engine::MeshFilter>(ring);
  gate->AddComponent<engine::MeshRenderer>(PlayerShotsLook::GlowMaterial());
  auto* animation = gate->AddComponent<engine::Animation>();
  static std::shared_ptr<engine::AnimationClip> clip;
  if (!clip) clip = GateClip();
  animation->AddClip(clip, clip->name);
  animation->clip = clip;

  // The sparks go on the root rather than on the gate, so the clip's scaling and spinning does not
  // touch them. Their radius matches the circle of discs, and the two should change together.
  ParticleEmitter* sparks = AddBlast(root, {.bursts = {},
                                            .size = 1.4f,
                                            .speed = 2.0f,
                                            .life = 0.9f,
                                            .radius = 6.0f,
                                            .start = Palette::kShotMagentaRim,
                                            .end = Palette::WithAlpha(Palette::kShotMagenta, 0),
                                            .endSize = 0.2f});
  // Sparks live at most 0.9 seconds, so 40 a second means about 36 alive at once, below the cap of
  // 60.
  sparks->emissionRate = 40;
  sparks->maxParticles = 60;
}
}  // namespace

void BossEffects::Register() {
  RegisterPrefab(kPartExplosion, "ExplosionBossPart", BuildPartExplosion);
  RegisterPrefab(kBossExplosion, "ExplosionBoss", BuildBossExplosion);
  RegisterPrefab(kBossRushExplosion, "ExplosionBossRush", BuildRushExplosion);
  RegisterPrefab(kAppearEffect, "BossAppearEffect", BuildAppearEffect);
  RegisterPrefab(game::EnemyGenerator::kBossAppearPath, "BossAppearSequence", [](GameObject& root) {
    // The warp-in is loaded when this template is built, not while registering, so its path only
    // has to be registered by then.
    root.AddComponent<game::BossAppearSequence>()->bossEffectPrefab =
        engine::Resources::Load<engine::Prefab>(kAppearEffect);
  });
  RegisterPrefab(game::EnemyGenerator::kStageEffectPath, "EffectBossBakuhatu", BuildStageEnd);
  RegisterPrefab(game::Play::kBossEscapePrefabPath, "BossEscape",
                 [](GameObject& root) { root.AddComponent<game::EffectBossEscape>(); });
  Mothership::Register();
}

}  // namespace content
