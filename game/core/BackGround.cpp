/*
 * Dresses a background block with its stage's textures when it awakes, then turns and scrolls it
 * every frame. Awake cleans the scene values, starts the countdown and sets the textures. Update
 * runs the countdown while the block is inactive and moves it once active. The speed setters take
 * effect through scrollSp at the next Update, and state 1 makes that speed grow until it reaches
 * its cap.
 */
#include "game/core/BackGround.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
constexpr int kStageWithoutColonySet = 8;

// Scene values come from hand-edited data; a NaN speed would carry the block off for good.
float Finite(float value, const char* field, const std::string& owner) {
  if (std::isfinite(value)) return value;
  engine::Debug::LogWarning("BackGround on '" + owner + "': " + field + " is not a number; using 0");
  return 0.0f;
}
}  // namespace

std::string BackGround::ColonyTexturePath(int stage, int part) {
  // Stage 8 borrows the textures of stage 1.
  const int s = stage == kStageWithoutColonySet ? 1 : stage;
  // Digits are split to pad the number to two places: stage 3, part 2 gives
  // "True/Colony_tex/Stage3/Colony03_kukaku_2", with the folder number unpadded.
  const int tens = s / 10;
  const int units = s % 10;
  return "True/Colony_tex/Stage" + std::to_string(s) + "/Colony" + std::to_string(tens) + std::to_string(units) +
         "_kukaku_" + std::to_string(part);
}

std::string BackGround::ColonyPartName(int part) { return "Colony_kyoju_0" + std::to_string(part); }

void BackGround::Awake() {
  refTransform = &transform();
  waitTime = Finite(waitTime, "waitTime", name());
  scrollSp = Finite(scrollSp, "scrollSp", name());
  rotSp = Finite(rotSp, "rotSp", name());
  // Copied only after waitTime is cleaned: a NaN countdown would never compare below 0, and an
  // inactive block would never start.
  restTime = waitTime;
  InitEachAwake();
}

void BackGround::InitEachAwake() {
  const int stage = GameManager::GetStageNumber();
  // Parts are numbered from 1, and one that is missing or has no renderer is skipped so the others
  // still get their textures.
  for (int part = 1; part <= COLONY_PART_NUM; ++part) {
    const std::string childName = ColonyPartName(part);
    engine::Transform* child = transform().Find(childName);
    if (!child) {
      engine::Debug::LogWarning("BackGround on '" + name() + "': no part " + childName);
      continue;
    }
    auto* renderer = child->gameObject().GetComponent<engine::RendererComponent>();
    if (!renderer) {
      engine::Debug::LogWarning("BackGround on '" + name() + "': part " + childName + " has no renderer");
      continue;
    }
    // A missing texture is logged by Resources; the part keeps the picture it had.
    if (auto texture = engine::Resources::Load<engine::Texture>(ColonyTexturePath(stage, part)))
      renderer->material()->setMainTexture(texture);
  }
}

// state stays as it is; the scroll effect multiplies the speed, so a zero has nothing to grow
// from.
void BackGround::Stop() { scrollSp = 0; }

void BackGround::SetScrollSpeed(float speed) { scrollSp = Finite(speed, "scroll speed", name()); }

void BackGround::SetScrollEffect() {
  scrollSp = SCROLL_EFFECT_SPEED;
  state = 1;
}

void BackGround::Update() {
  const float dt = engine::Time::deltaTime();
  if (state == 1) scrollSp = std::min(scrollSp * SCROLL_EFFECT_ACCEL, SCROLL_EFFECT_SPEED_MAX);
  if (isActive) {
    refTransform->Rotate(engine::Vector3(0, 0, rotSp * dt), true);
    // A positive speed moves the block towards negative z: 30 over a 0.02 second frame is 0.6
    // units.
    refTransform->setPosition(refTransform->position() + engine::Vector3(0, 0, -scrollSp * dt));
  } else {
    restTime -= dt;
    // The frame that ends the wait only sets the flag; movement begins with the next Update.
    if (restTime < 0) isActive = true;
  }
}

}  // namespace game
