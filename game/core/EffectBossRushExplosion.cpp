/*
 * A countdown spaces the sounds, and state counts them and so selects the phase. After the last
 * sound, Update waits for the child count to reach 0 and adds up the waiting time as a fallback.
 */
#include "game/core/EffectBossRushExplosion.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/MySound.h"

namespace game {

void EffectBossRushExplosion::Awake() { time = 0.0f; }

void EffectBossRushExplosion::Update() {
  time -= engine::Time::deltaTime();
  if (state < SOUND_COUNT) {
    // The countdown starts at 0, so the first frame with a positive frame time plays a sound.
    if (time >= 0.0f) return;
    time = SOUND_INTERVAL;
    ++state;
    MySound::Play(MySound::SE_EXPLOSION_BOSS_CHILD, MySound::CREATE_ONCE);
    return;
  }
  if (transform().childCount() == 0) {
    engine::Destroy(&gameObject());
    return;
  }
  childWaitTime += engine::Time::deltaTime();
  if (childWaitTime < CHILD_WAIT_LIMIT) return;
  engine::Debug::Log("EffectBossRushExplosion: a child explosion outlived " + std::to_string(CHILD_WAIT_LIMIT) +
                     " s; removed with the explosion");
  engine::Destroy(&gameObject());
}

}  // namespace game
