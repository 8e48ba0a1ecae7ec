#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// A frame-rate box for development scenes: the average rate over each interval, drawn as
// "FPS: 59.98" in a 100 x 20 box at the screen's top-right corner.
class ShowFPS : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnGUI() override;

  // The average over the frames counted so far in this interval; 0 before the first.
  float GetFps() const;

  float m_UpdateInterval = 1.0f;
  float m_Accum = 0;
  int m_Frames = 0;
  float m_Timeleft = 0;
  std::string m_ShowText;
};

}  // namespace game
