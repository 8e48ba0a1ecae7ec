#pragma once
#include <cstdint>

#include "content/ColonyMesh.h"

namespace content {

// The measurements of the space colony the stage scrolls through, in world units, in the space of
// the scene object "Colony " (origin on the colony's long axis, which runs along world Z at the
// play plane's height). The play camera sits 40 units above the axis looking straight down, so the
// colony's floor lies far below the play field and scrolls past slowly, with parallax.
//
// Round the axis: three land strips with the habitat districts, and between them three window
// strips open to space. Along the axis: the front cap, five districts "Colony_kyoju_01".."05",
// the end section with the docking machinery and the end cap.
class ColonyLayout {
 public:
  static constexpr float kRadius = 3000.0f;
  static constexpr int kStripCount = 3;
  static constexpr float kLandWidth = 96.0f;    // degrees
  static constexpr float kWindowWidth = 24.0f;  // degrees
  static constexpr int kLandCellsAcross = 7;
  static constexpr int kDistrictCount = 5;
  static constexpr float kDistrictLength = 6400.0f;
  static constexpr int kDistrictCellsAlong = 9;
  static constexpr float kFrontZ = -1800.0f;
  static constexpr float kEndSectionLength = 1000.0f;
  static constexpr float kPortRadius = 420.0f;
  static constexpr float kRibSpacing = 1600.0f;

  // The end cap comes to rest at world Z 800, near the top of the picture, when the stopper
  // halts the colony; the colony's origin then lies below Z -30000.
  static constexpr float kEndCapZ = kFrontZ + kDistrictCount * kDistrictLength + kEndSectionLength;
  static constexpr float kEndCapRestZ = 800.0f;
  static constexpr float kStopperZ = kEndCapZ - kEndCapRestZ;
  // A district is removed once its far end is well below the bottom of the picture.
  static constexpr float kDistrictDeleteMargin = 1700.0f;
  // The whole colony goes once the scroll-out has carried its end cap far past the camera.
  static constexpr float kColonyDeleteZ = kEndCapZ + 9000.0f;

  // Normal scrolling and turning (per second).
  static constexpr float kScrollSpeed = 170.0f;
  static constexpr float kTurnSpeed = 0.5f;

  static float DistrictStart(int district) { return kFrontZ + static_cast<float>(district - 1) * kDistrictLength; }
  static float DistrictEnd(int district) { return DistrictStart(district) + kDistrictLength; }
  // Centre angle of land strip k (0..2); window strip k lies half a turn-step after it.
  static float LandCentre(int k) { return 120.0f * static_cast<float>(k); }
  static float WindowCentre(int k) { return 120.0f * static_cast<float>(k) + 60.0f; }

  // --- the district texture atlas (one picture per district and stage) ---
  // A 512 x 512 picture in cells of 128: the ground patches of the six kinds of city block and a
  // road in the top two rows; three roofs and a fourth in the lower rows; the building facade in
  // the right column of the lower half.
  static constexpr int kAtlasSize = 512;
  static constexpr int kCellPixels = 128;
  // Ground tiles hold 3 x 3 blocks; roads run along the start edges of every block.
  static constexpr int kBlocksPerTile = 3;
  static constexpr float kRoadShare = 0.17f;  // of a block's pitch

  enum class Block { Towers, Housing, Park, Plaza, Industry, Dome, Count };
  // The kind of a block of a district, from the block's own seed; each district has a character.
  static Block BlockAt(int district, uint32_t seed);

  // Atlas cells (column, row from the top) of the patches.
  static void PatchCell(Block block, int& column, int& row);
  static constexpr int kRoadColumn = 2, kRoadRow = 1;
  static void RoofCell(int kind, int& column, int& row);
  static constexpr int kFacadeColumn = 3, kFacadeRow = 2;  // two cells tall

  static ColonyMesh::UvRect PatchUv(Block block);
  static ColonyMesh::UvRect RoadUv();
  static ColonyMesh::UvRect FacadeUv();
  static ColonyMesh::UvRect RoofUv(int kind);
};

}  // namespace content
