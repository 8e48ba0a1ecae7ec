#pragma once

namespace content {

// Everything the stage scene "play" loads by name: the colony's pictures, meshes and materials,
// the sky pictures and the "back" material, the camera clips, the intro's templates
// "PlayStartSequence" and "Prefab/Colony_mini_plane", and the scene itself.
void RegisterPlayContent();

// What every stage scene flies over: "Main Camera", "Directional light", the sky box, "Back" and
// "Colony ".
void BuildStageBackdrop();

// The scene "play", in creation order: the driver "Play", "Main Camera", "Directional light",
// "Back", "Colony ", "Player", "EnemyGenerator" (inactive) and "UI Root (2D)".
void BuildPlayScene();

}  // namespace content
