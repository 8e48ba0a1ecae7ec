// The development aids: the frame-rate box, the flip-books and their manager, the component that
// plays one, and the immediate-mode button.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/core/MyButton.h"
#include "game/core/MyInput.h"
#include "game/core/ShowFPS.h"
#include "game/core/SpriteAnimManager.h"
#include "game/core/SpriteAnimation.h"
#include "game/core/test.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::GameObject;
using game::SpriteAnimation;
using game::SpriteAnimManager;

class DevAidsTest : public testsupport::GameFixture {
 protected:
  // A four-cornered sprite mesh, as the flip-books expect.
  static GameObject* SpriteObject(const char* name) {
    GameObject* obj = GameObject::Create(name);
    auto mesh = std::make_shared<engine::Mesh>("quad");
    mesh->setVertices({{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}});
    obj->AddComponent<engine::MeshFilter>(mesh);
    return obj;
  }
  // The grid cell a rectangle of the manager's table is.
  static int CellOf(const engine::Rect& r) {
    return static_cast<int>(std::lround(r.y * 8)) * 8 + static_cast<int>(std::lround(r.x * 8));
  }
};

// ------------------------------------------------------------------------------------ ShowFPS

TEST_F(DevAidsTest, TheFrameRateBoxShowsTheIntervalsAverageAndSkipsFrozenFrames) {
  GameObject* obj = GameObject::Create("fps");
  auto* box = obj->AddComponent<game::ShowFPS>();
  EXPECT_FLOAT_EQ(box->GetFps(), 0) << "no frame counted yet: no division by zero";
  Step(62);
  EXPECT_EQ(box->m_ShowText, "FPS: 60.00");

  // Half speed still runs 60 frames a real second.
  engine::Time::setTimeScale(0.5f);
  Step(125);
  EXPECT_EQ(box->m_ShowText, "FPS: 60.00");

  // Frozen: a frame time of 0 counts nothing and leaves the rate finite.
  engine::Time::setTimeScale(0);
  const int frames = box->m_Frames;
  const float left = box->m_Timeleft;
  Step(200);
  EXPECT_EQ(box->m_Frames, frames);
  EXPECT_FLOAT_EQ(box->m_Timeleft, left);
  EXPECT_TRUE(std::isfinite(box->GetFps()));
  EXPECT_TRUE(std::isfinite(box->m_Accum));
  EXPECT_EQ(box->m_ShowText, "FPS: 60.00");
  engine::Time::setTimeScale(1);
}

// ------------------------------------------------------------------------------------ flip-books

TEST_F(DevAidsTest, Zako8PlaysCellsFourToSevenOfTheFirstRowThereAndBackFromCellZero) {
  GameObject* obj = SpriteObject("zako");
  SpriteAnimation* anim = SpriteAnimManager::Instance().AddAnimClass(SpriteAnimManager::eKind::ZAKO, 0, obj);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(obj->GetComponent<engine::MeshFilter>()->mesh()->triangles(), (std::vector<int>{0, 1, 2, 1, 3, 2}));
  anim->Play("zako8");
  EXPECT_EQ(CellOf(anim->GetShownCell()), 0) << "the table's first rectangle until the first step";

  // Each change of cell, and the frames each cell was held.
  std::vector<int> cells;
  std::vector<int> held;
  int last = 0, frames = 0;
  for (int i = 0; i < 140; ++i) {
    Step();
    ++frames;
    const int now = CellOf(anim->GetShownCell());
    if (now == last) continue;
    cells.push_back(now);
    held.push_back(frames);
    last = now;
    frames = 0;
  }
  // Step 0's cell is the table's first on the first round (cell 0 stands in for cell 4), then
  // the round 4, 5, 6, 7, 6, 5 repeats.
  ASSERT_GE(cells.size(), 8u);
  EXPECT_EQ(std::vector<int>(cells.begin(), cells.begin() + 8), (std::vector<int>{5, 6, 7, 6, 5, 4, 5, 6}));
  // 1/6 s a step: ten frames, or eleven where the float sum has not quite passed it.
  for (size_t i = 1; i < held.size(); ++i) {
    EXPECT_GE(held[i], 10) << i;
    EXPECT_LE(held[i], 11) << i;
  }
  EXPECT_TRUE(anim->IsPlaying()) << "it loops";

  // The mesh's corners take the cell's left, top, right and bottom, flipped to bottom-up.
  const engine::Rect cell = anim->GetShownCell();
  const std::vector<engine::Vector2> uv = obj->GetComponent<engine::MeshFilter>()->mesh()->uv();
  ASSERT_EQ(uv.size(), 4u);
  EXPECT_EQ(uv[0], engine::Vector2(cell.x, 1 - cell.height));
  EXPECT_EQ(uv[1], engine::Vector2(cell.width, 1 - cell.height));
  EXPECT_EQ(uv[2], engine::Vector2(cell.x, 1 - cell.y));
  EXPECT_EQ(uv[3], engine::Vector2(cell.width, 1 - cell.y));
}

TEST_F(DevAidsTest, EveryBookTakesItsRowAndHalfAndAOneShotStopsOnItsLastStep) {
  const auto& data = SpriteAnimManager::Instance().Data(SpriteAnimManager::eKind::ZAKO);
  for (int n = 0; n < 16; ++n) {
    const game::SpriteAnimData::AnimData* book = data->Get("zako" + std::to_string(n));
    ASSERT_NE(book, nullptr) << n;
    const int first = (n % 8) * 8 + (n < 8 ? 0 : 4);
    EXPECT_EQ(book->Order, (std::vector<int>{first, first + 1, first + 2, first + 3, first + 2, first + 1})) << n;
    EXPECT_TRUE(book->Loop);
  }
  EXPECT_EQ(data->Get("zako16"), nullptr);
  EXPECT_NE(SpriteAnimManager::Instance().Texture(SpriteAnimManager::eKind::ZAKO), nullptr) << "enemy_zako_tex";

  auto once = std::make_shared<game::SpriteAnimData>();
  once->Set("once", {{0, 0, 0.5f, 0.5f}, {0.5f, 0, 1, 0.5f}}, {0, 1}, {0.05f, 0.05f}, false);
  // An order naming a cell the table lacks, or step times that do not match, are left out.
  once->Set("bad_cell", {{0, 0, 1, 1}}, {0, 3}, {0.1f, 0.1f}, true);
  once->Set("bad_times", {{0, 0, 1, 1}}, {0, 0}, {0.1f}, true);
  EXPECT_EQ(once->Get("bad_cell"), nullptr);
  EXPECT_EQ(once->Get("bad_times"), nullptr);
  GameObject* obj = SpriteObject("once");
  auto* anim = obj->AddComponent<SpriteAnimation>();
  anim->Init(once);
  anim->Play("once");
  Step(30);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_EQ(anim->GetStep(), 1);
  EXPECT_FLOAT_EQ(anim->GetShownCell().x, 0.5f);
  anim->Play("missing");
  EXPECT_TRUE(log.Contains("no flip-book \"missing\""));
  EXPECT_EQ(SpriteAnimManager::Instance().AddAnimClass(SpriteAnimManager::eKind::MAX, 0, obj), nullptr);
  EXPECT_EQ(SpriteAnimManager::Instance().AddAnimClass(SpriteAnimManager::eKind::ZAKO, 0, nullptr), nullptr);
}

TEST_F(DevAidsTest, TheTestComponentPlaysZako8OnItsObjectBeforeItsFirstFrame) {
  GameObject* zako = SpriteObject("zako");
  GameObject::Create("tester")->AddComponent<game::test>()->zako = zako;
  Step();
  auto* anim = zako->GetComponent<SpriteAnimation>();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_EQ(CellOf(anim->GetShownCell()), 0);
  Step(12);
  EXPECT_EQ(CellOf(anim->GetShownCell()), 5) << "the first step";
}

// ------------------------------------------------------------------------------------ MyButton

TEST_F(DevAidsTest, AButtonReportsAPressOnTheNextFrameOnlyWhenTheTouchStayedInside) {
  // Finger paths, y from the top: down on the first point, moved to the second a frame later.
  const struct Case {
    const char* what;
    engine::Vector2 down, next;
    bool pressed;
  } cases[] = {
      {"stays inside", {150, 150}, {160, 150}, true},
      {"moves out", {150, 150}, {350, 150}, false},
      {"begins outside", {50, 150}, {150, 150}, false},
      {"on the edge is outside", {100, 150}, {100, 150}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::MyButton button;
    button.SetButton({100, 100, 200, 100}, nullptr, nullptr);
    bool pressed = false;
    auto frame = [&] {
      Step();
      game::MyInput::Update();
      pressed = button.Update() || pressed;
    };
    engine::Input::QueueFingerDown(0, c.down.x, c.down.y);
    frame();
    engine::Input::QueueFingerMove(0, c.next.x, c.next.y);
    frame();
    engine::Input::QueueFingerUp(0, c.next.x, c.next.y);
    frame();
    frame();
    EXPECT_EQ(pressed, c.pressed);
    EXPECT_FALSE(button.IsPushButton());
  }
  game::MyButton off;
  off.SetButton({0, 0, 540, 960}, nullptr, nullptr);
  off.offButton();
  engine::Input::QueueFingerDown(0, 10, 10);
  Step();
  game::MyInput::Update();
  EXPECT_FALSE(off.Update());
  EXPECT_FALSE(off.IsCursorClick());
}

}  // namespace
