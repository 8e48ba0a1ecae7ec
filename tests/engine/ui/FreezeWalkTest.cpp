#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// A game script that counts its frames.
class Ticker : public Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// The scene freeze the overlays run: every script on an active object is listed with every sprite
// widget; each enabled one that is not a widget is switched off and remembered, and later
// switched on again.
class FreezeWalk : public UiFixture {
 protected:
  void Freeze() {
    for (GameObject* g : world.Objects()) {
      if (!g->activeInHierarchy()) continue;
      for (auto& c : g->components()) {
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        if (dynamic_cast<UISprite*>(b)) {
          ++widgetsSkipped;
          continue;
        }
        if (!b->IsScript() || !b->enabled()) continue;
        b->setEnabled(false);
        frozen.emplace_back(b);
      }
    }
    Time::setTimeScale(0);
  }
  void Thaw() {
    Time::setTimeScale(1);
    for (Ref<Behaviour>& b : frozen)
      if (b) b->setEnabled(true);
    frozen.clear();
  }
  ~FreezeWalk() override { Time::setTimeScale(1); }

  std::vector<Ref<Behaviour>> frozen;
  int widgetsSkipped = 0;
};

TEST_F(FreezeWalk, WidgetsAreRecognisedAndTheUiKeepsDrawingAndFollowingTheScreen) {
  MakeSprite("life_gauge", "button", panelTR, {-20, -10});
  MakeSprite("score", "plate", panel, {0, 0});
  auto* hud = panel->gameObject().AddComponent<Ticker>();
  auto* stage = GameObject::Create("Stage")->AddComponent<Ticker>();
  world.Step();
  const std::vector<GuiQuad> before = Quads();
  ASSERT_EQ(before.size(), 2u);

  Freeze();
  EXPECT_EQ(widgetsSkipped, 2);
  EXPECT_EQ(frozen.size(), 2u);  // the two scripts, none of the toolkit's pieces
  EXPECT_FALSE(hud->enabled());
  for (const auto* piece : std::vector<const Behaviour*>{root, camera, panel})
    EXPECT_TRUE(piece->enabled()) << piece->TypeName();

  world.Step();
  std::vector<GuiQuad> during = Quads();
  ASSERT_EQ(during.size(), 2u);
  for (size_t i = 0; i < during.size(); ++i) ExpectRect(during[i].rect, before[i].rect);
  // The anchors still follow the screen while everything else stands still.
  Screen::SetSize(600, 800);
  world.Step();
  ExpectRect(Quads()[1].rect, {560, 0, 40, 20});

  const int stageUpdates = stage->updates;
  Thaw();
  world.Step();
  EXPECT_TRUE(hud->enabled());
  EXPECT_EQ(stage->updates, stageUpdates + 1);
}

TEST_F(FreezeWalk, EveryToolkitPieceIsAnEngineBehaviourNotAScript) {
  UISprite* s = MakeSprite("s", "button", panel, {0, 0});
  auto* anchor = panel->transform().parent()->gameObject().GetComponent<UIAnchor>();
  for (const Behaviour* b : std::vector<const Behaviour*>{s, panel, anchor, root, camera})
    EXPECT_FALSE(b->IsScript()) << b->TypeName();
  EXPECT_NE(dynamic_cast<const UISprite*>(static_cast<const Behaviour*>(s)), nullptr);
  EXPECT_EQ(dynamic_cast<const UISprite*>(static_cast<const Behaviour*>(panel)), nullptr);
}

}  // namespace
}  // namespace engine
