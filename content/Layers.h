#pragma once

namespace content {

// The game's tags need no registration; its layers do.
struct Layers {
  static constexpr const char* kPlayer = "Player";
  static constexpr const char* kItem = "Item";
  static constexpr const char* kEnemy = "Enemy";
  static constexpr const char* kGui = "GUI";
  // The scrolling lists' sprites, drawn by their own camera inside the list's window.
  static constexpr const char* kScrollGui = "SCROLL_GUI";
  // The shots of each side on their own layers, so the layer matrix keeps them apart.
  static constexpr const char* kEnemyAttack = "EnemyAttack";
  static constexpr const char* kPlayerAttack = "PlayerAttack";
};

void RegisterLayers();

}  // namespace content
