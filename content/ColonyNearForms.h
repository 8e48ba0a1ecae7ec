#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Mesh;
class MeshFilter;
}  // namespace engine

namespace content {

// Keeps on the GPU only the colony pieces the camera sees or soon will. Each piece spans a stretch
// of the colony's axis; a piece takes its near form once that stretch comes within a lead of what
// the camera can see along the axis (a few pieces a frame, nearest first, made ahead on a thread
// beforehand), and lets it go again once well out of it: the piece shows its far form (the small
// intro colony) or nothing (the stage's colony), and a near form that no piece shows any more
// leaves the GPU and is made again if it is ever needed.
//
// A colony with far forms (the intro's) shows the near form of a piece within kNearDistance of the
// camera while the camera is in front of its front cap, and of everything the camera sees once it
// comes within kNearDistance of the cap: from inside, the whole colony is seen down its length.
class ColonyNearForms : public engine::Behaviour {
 public:
  // In the colony's own units. Near forms are taken this far ahead of the view, and made ahead
  // further out still; they go once the view is well past them.
  static constexpr float kLead = 300.0f;
  static constexpr float kMakeAheadDistance = 1200.0f;
  static constexpr float kLetGoDistance = 1600.0f;
  // The reach of a colony with far forms; the camera comes this far in front of the front cap
  // before the first near form shows.
  static constexpr float kNearDistance = 800.0f;
  // Near forms taken each frame at most (each one is uploaded when first drawn), and being made
  // ahead at once.
  static constexpr int kPiecesAFrame = 2;
  static constexpr int kMadeAheadAtOnce = 2;

  // A piece over [startZ, endZ] of the colony's axis, drawn by filter: in its far form now (or
  // nothing, with no far path), its near form at nearPath.
  void Add(engine::MeshFilter& filter, float startZ, float endZ, std::string nearPath, std::string farPath = {});
  // Before the first frame: the pieces that a camera at z along the axis, seeing reach either
  // way, needs take their near form at once (the stage's colony, where the intro leaves it).
  void ShowNearAround(float z, float reach);

  // Every piece whose near form the camera needs shows it.
  bool showsNear() const { return wanting_ == 0; }
  int nearPieceCount() const;

  // After the camera moved this frame, before the frame is drawn.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Piece {
    engine::Ref<engine::MeshFilter> filter;
    float startZ, endZ;
    std::string nearPath, farPath;
    std::shared_ptr<engine::Mesh> nearMesh;  // while the piece shows it or it is made ahead
    bool showsNear = false;
  };
  // What the camera sees along the axis, in the colony's space.
  struct View {
    float eye, low, high;
  };
  View SeenBy(const engine::Camera& camera) const;
  // How far the piece lies outside what the view needs of it (0 inside).
  static float Gap(const Piece& piece, const View& view);
  void ShowNear(Piece& piece);
  void LetGo(Piece& piece);

  std::vector<Piece> pieces_;
  int wanting_ = 0;  // pieces needed near that are not yet, as of the last frame
};

}  // namespace content
