#pragma once
#include <string>

#include "game/scenes/OrvaneBaseScene.h"

namespace game {

// Driver of the title scene: resets the run, drives the title screen and acts on its menu: the
// start, records, settings, events, tutorial and credits lead to their scenes; the ranking,
// catalogue and privacy pages open in the browser and leave the menu usable.
class Title : public OrvaneBaseScene {
 public:
  void Init() override;
  void UpdatePlay() override;
  void DrawGUI() override;

  // The scene a menu entry leads to; empty for the entries that open a page.
  static std::string MenuScene(int entry);

 private:
  // The page whose address is the named setting; with none set, only a log line.
  static void OpenSettingPage(const char* settingKey);
};

}  // namespace game
