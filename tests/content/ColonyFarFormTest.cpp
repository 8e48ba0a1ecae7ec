// The small intro colony starts in the far form of its pieces and has taken the near form of
// every one of them by the time the camera is inside it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ColonyFarForm.h"
#include "content/ColonyModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/GameFixture.h"

namespace {

using content::ColonyFarForm;
using content::ColonyModels;

bool IsFar(const engine::Mesh& mesh) {
  const std::string suffix = ColonyModels::kFarSuffix;
  return mesh.name.size() > suffix.size() && mesh.name.ends_with(suffix);
}

// Triangles drawn by the far-form pieces under the colony, and how many pieces those are.
struct FarCount {
  int pieces = 0;
  long triangles = 0;
};
FarCount CountFar(const engine::GameObject& colony) {
  FarCount count;
  std::vector<const engine::Transform*> open{&colony.transform()};
  while (!open.empty()) {
    const engine::Transform* t = open.back();
    open.pop_back();
    for (const engine::Transform* child : t->children()) open.push_back(child);
    const auto* filter = t->gameObject().GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh() || !IsFar(*filter->sharedMesh())) continue;
    ++count.pieces;
    count.triangles += filter->sharedMesh()->triangleCount();
  }
  return count;
}

class ColonyFarFormTest : public testsupport::GameFixture {};

TEST_F(ColonyFarFormTest, TheFarFormOfEveryPieceIsLighterThanItsNearForm) {
  long nearTriangles = 0;
  long farTriangles = 0;
  for (int d = 1; d <= 5; ++d)
    for (auto p : {ColonyModels::Piece::Ground, ColonyModels::Piece::Glass, ColonyModels::Piece::Arcade,
                   ColonyModels::Piece::Frame, ColonyModels::Piece::Lights, ColonyModels::Piece::Guide,
                   ColonyModels::Piece::Skin}) {
      const auto nearMesh = engine::Resources::Load<engine::Mesh>(ColonyModels::DistrictPath(p, d));
      const auto farMesh =
          engine::Resources::Load<engine::Mesh>(ColonyModels::DistrictPath(p, d, ColonyModels::Detail::Far));
      ASSERT_NE(nearMesh, nullptr);
      ASSERT_NE(farMesh, nullptr) << ColonyModels::DistrictPath(p, d, ColonyModels::Detail::Far);
      EXPECT_LE(farMesh->triangleCount(), nearMesh->triangleCount()) << farMesh->name;
      nearTriangles += nearMesh->triangleCount();
      farTriangles += farMesh->triangleCount();
    }
  // The point of it: the whole colony in view costs a fraction of its near form.
  EXPECT_LT(farTriangles * 4, nearTriangles);
}

TEST_F(ColonyFarFormTest, TheIntroColonyStartsFarAndIsNearOnceTheCameraFliesIn) {
  LoadScene("play");
  // The intro makes its colony as it starts.
  engine::Ref<ColonyFarForm> form;
  for (int frame = 0; frame < 30 && !form; ++frame) {
    Step();
    form = engine::FindObjectOfType<ColonyFarForm>();
  }
  ASSERT_TRUE(form);
  EXPECT_FALSE(form->showsNear());
  EXPECT_GT(CountFar(form->gameObject()).pieces, 0);

  // The opening flight reaches the play view by frame 290.
  for (int frame = 0; frame < 290 && form && !form->showsNear(); ++frame) Step();
  ASSERT_TRUE(form) << "the intro colony is gone before the camera flew in";
  EXPECT_TRUE(form->showsNear());
  EXPECT_EQ(CountFar(form->gameObject()).pieces, 0);
}

}  // namespace
