// The colonies keep only the near forms the camera needs: the small intro colony starts in the far
// form of its pieces and shows the near forms once the camera flies in; the stage's colony shows
// the near forms of the districts in view and lets the others go as it scrolls.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/ColonyBuilder.h"
#include "content/ColonyLayout.h"
#include "content/ColonyModels.h"
#include "content/ColonyNearForms.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/core/BackGround.h"
#include "tests/support/GameFixture.h"

namespace {

using content::ColonyLayout;
using content::ColonyModels;
using content::ColonyNearForms;
using Piece = ColonyModels::Piece;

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

// The ground of a district, as its filter shows it: its near form, its far form or nothing.
enum class Form { Near, Far, None, Gone };
Form GroundForm(const engine::GameObject& colony, int district) {
  const engine::Transform* t = colony.transform().Find(game::BackGround::ColonyPartName(district));
  if (!t) return Form::Gone;
  const auto* filter = t->gameObject().GetComponent<engine::MeshFilter>();
  if (!filter || !filter->sharedMesh()) return Form::None;
  return IsFar(*filter->sharedMesh()) ? Form::Far : Form::Near;
}

class ColonyNearFormsTest : public testsupport::GameFixture {
 protected:
  void StepUntilTheIntroEnds() {
    for (int frame = 0; frame < 3000 && engine::GameObject::Find("PlayStartSequence(Clone)"); ++frame) Step();
  }
  static engine::GameObject* StageColony() {
    return engine::GameObject::FindIncludingInactive(content::ColonyBuilder::kColonyName);
  }
};

TEST_F(ColonyNearFormsTest, TheFarFormOfEveryPieceIsLighterThanItsNearForm) {
  long nearTriangles = 0;
  long farTriangles = 0;
  for (int d = 1; d <= 5; ++d)
    for (auto p :
         {Piece::Ground, Piece::Glass, Piece::Arcade, Piece::Frame, Piece::Lights, Piece::Guide, Piece::Skin}) {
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

TEST_F(ColonyNearFormsTest, TheIntroColonyStartsFarAndIsNearWhereverTheCameraLooksFromInside) {
  LoadScene("play");
  // The intro makes its colony as it starts.
  engine::Ref<engine::GameObject> mini;
  for (int frame = 0; frame < 30 && !mini; ++frame) {
    Step();
    mini = engine::GameObject::Find("Colony_mini_plane(Clone)");
  }
  ASSERT_TRUE(mini);
  ASSERT_NE(mini->GetComponent<ColonyNearForms>(), nullptr);
  EXPECT_EQ(mini->GetComponent<ColonyNearForms>()->nearPieceCount(), 0);
  EXPECT_GT(CountFar(*mini).pieces, 30);
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(GroundForm(*mini, d), Form::Far) << d;

  // Flying in through the front cap the camera looks down the whole colony, then down into the
  // play pose over district 1.
  std::vector<bool> wasNear(6, false);
  Form lastFirst = Form::Gone;
  for (int frame = 0; frame < 400 && mini; ++frame) {
    lastFirst = GroundForm(*mini, 1);
    for (int d = 1; d <= 5; ++d)
      if (GroundForm(*mini, d) == Form::Near) wasNear[static_cast<size_t>(d)] = true;
    Step();
  }
  EXPECT_FALSE(mini) << "the stage begins";
  for (int d = 1; d <= 5; ++d) EXPECT_TRUE(wasNear[static_cast<size_t>(d)]) << d;
  EXPECT_EQ(lastFirst, Form::Near);
  // The stage's colony takes over with the same district near.
  StepUntilTheIntroEnds();
  ASSERT_NE(StageColony(), nullptr);
  EXPECT_EQ(GroundForm(*StageColony(), 1), Form::Near);
}

TEST_F(ColonyNearFormsTest, TheStageColonyShowsTheNearFormOfEveryDistrictInViewAndOnlyThoseNearIt) {
  LoadScene("play");
  // The scroll is the subject here: the waves, which the intro would release, are left out.
  engine::DestroyImmediate(engine::GameObject::FindIncludingInactive("EnemyGenerator"));
  StepUntilTheIntroEnds();
  const engine::Ref<engine::GameObject> colony(StageColony());
  ASSERT_TRUE(colony && colony->activeInHierarchy());
  // Looking straight down from 40 above the axis, 48 degrees tall: the hull's floor 3040 below,
  // so the view spans 3040 tan 24 = 1353 either way along the axis.
  constexpr float kSeen = 1353.0f;
  constexpr float kFarOff = kSeen + ColonyNearForms::kLetGoDistance + ColonyNearForms::kLead;
  std::vector<bool> wasNear(6, false);
  int checks = 0;
  for (int frame = 0; frame < 60 * 200 && colony; ++frame) {
    Step();
    if (frame % 30 != 0 || !colony) continue;
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float eye = colony->transform().InverseTransformPoint(camera->transform().position()).z;
    int near = 0;
    for (int d = 1; d <= ColonyLayout::kDistrictCount; ++d) {
      const Form form = GroundForm(*colony, d);
      if (form == Form::Gone) continue;
      const float gap = std::max(
          {0.0f, ColonyLayout::DistrictStart(d) - (eye + kSeen), (eye - kSeen) - ColonyLayout::DistrictEnd(d)});
      if (gap == 0) {
        EXPECT_EQ(form, Form::Near) << "district " << d << " in view at " << eye;
      } else if (gap > kFarOff) {
        EXPECT_EQ(form, Form::None) << "district " << d << " far off at " << eye;
      }
      EXPECT_NE(form, Form::Far) << "the stage's colony has no far forms";
      if (form == Form::Near) {
        ++near;
        wasNear[static_cast<size_t>(d)] = true;
      }
    }
    EXPECT_LE(near, 2) << "at " << eye;
    ++checks;
  }
  EXPECT_GT(checks, 100);
  // The stage ran its whole length, every district in view on the way.
  for (int d = 1; d <= ColonyLayout::kDistrictCount; ++d) EXPECT_TRUE(wasNear[static_cast<size_t>(d)]) << d;
}

}  // namespace
