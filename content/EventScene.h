#pragma once

namespace content {

// The scene "event", in creation order: the driver "EventMission", the stage backdrop, "Player"
// with the event controller, "EventEnemyGenerator" and "UI Root (2D)"; and the scenes "event_0"
// .. "event_9" that choose a mission and go to it.
void RegisterEventScene();
void BuildEventScene();

}  // namespace content
