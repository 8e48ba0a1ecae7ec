#include "game/screens/pame_title.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UISprite.h"
#include "game/core/PlayerData.h"
#include "game/screens/pame_equipment.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiTap.h"

namespace {

using engine::GameObject;
using Title = game::pame_title;
using MENU = game::pame_title::MENU;
using Key = game::PlayerData::DATA_KEY;

// The title's UI tree and a freshly built title screen on the 540 x 960 test screen; the news
// waiting in the save is whatever the test put there before Build.
class TitleScreenFixture : public testsupport::GameFixture {
 protected:
  static game::PlayerData& Save() { return *game::PlayerData::GetInstance(); }

  // A fresh UI tree and title screen, as a visit of the title makes them (an earlier screen goes
  // with its tree).
  void Build() {
    if (GameObject* old = GameObject::FindIncludingInactive("UI Root (2D)")) engine::DestroyImmediate(old);
    content::BuildUiRoot();
    Step();  // the anchors place the panels
    Title::init();
    Step();
  }
  // A frame as the title scene drives it: the world's step, then the screen's.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Step();
      Title::update();
    }
  }
  // A tap on the named sprite, the screen updated in both frames (it reacts on the press).
  bool Tap(const std::string& name) {
    return testsupport::TapOn(name, [this](int frames) { Frame(frames); });
  }

  static GameObject* Object(const std::string& name) { return GameObject::FindIncludingInactive(name); }
  static bool Shown(const std::string& name) {
    GameObject* obj = Object(name);
    return obj && obj->activeInHierarchy();
  }
  static std::string Picture(const std::string& name) {
    GameObject* obj = Object(name);
    engine::UISprite* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : "<none>";
  }
  static bool WindowShown() {
    for (int i = 0; i < Title::WINDOW_PART::MAX; ++i)
      if (!Shown(Title::window_part_name(i))) return false;
    return true;
  }
  static bool WindowHidden() {
    for (int i = 0; i < Title::WINDOW_PART::MAX; ++i)
      if (Shown(Title::window_part_name(i))) return false;
    return true;
  }
  static std::string MessagePicture() { return Picture(Title::window_part_name(Title::WINDOW_PART::MESSAGE)); }

  // Taps a menu button; true when the screen took it as the choice of that entry.
  bool Chooses(int entry) {
    Title::reset_result();
    if (!Tap(Title::button_name(entry))) return false;
    return Title::exit_result() && Title::title_select() == entry;
  }

  // The pictures of the news windows shown, in order, each closed by its back button.
  std::vector<std::string> ShowEveryWindow() {
    std::vector<std::string> shown;
    for (int guard = 0; guard < 20 && Title::open_event_cnt > 0; ++guard) {
      for (int i = 0; i < 40 && !WindowShown(); ++i) Frame();
      if (!WindowShown()) break;
      shown.push_back(MessagePicture());
      Tap(Title::window_part_name(Title::WINDOW_PART::BACK));
    }
    return shown;
  }
};

// ------------------------------------------------------------------------------------ layout

using TitleLayoutTest = TitleScreenFixture;

TEST_F(TitleLayoutTest, EveryPictureSitsWhereTheLayoutPutsItsTopLeftCorner) {
  Build();
  struct Case {
    const char* name;
    const char* picture;
    float left, top;  // under the centred panel; NAN left = centred
    bool tappable;
  } cases[] = {
      {"title_spr", "title_android", NAN, 380, true},         {"corp_spr", "plate_corp", NAN, -280, false},
      {"button[0]", "button_taptostart", NAN, 130, true},     {"button[1]", "button_status", -220, 60, true},
      {"button[2]", "button_config", 10, 60, true},           {"button[3]", "button_event", -220, -20, true},
      {"button[4]", "button_tutorial", 10, -20, true},        {"button[5]", "button_ranking", -220, -100, true},
      {"button[6]", "button_tavrin_site", 10, -100, true},    {"button[7]", "button_credit", -220, -180, true},
      {"button[8]", "button_privacy_policy", 10, -180, true}, {"message_window[3]", "message_0", -220, 60, false},
      {"message_window[4]", "button_back", NAN, -10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* obj = Object(c.name);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->transform().parent()->gameObject().name, "Panel");
    EXPECT_EQ(Picture(c.name), c.picture);
    ASSERT_NE(Title::m_atlas->GetSprite(c.picture), nullptr) << "the atlas has the picture";
    const engine::Vector3 size = obj->transform().localScale();
    EXPECT_GT(size.x, 0);
    const engine::Vector3 at = obj->transform().localPosition();
    EXPECT_NEAR(at.y + size.y / 2, c.top, 0.01f);
    EXPECT_NEAR(at.x - size.x / 2, std::isnan(c.left) ? -size.x / 2 : c.left, 0.01f);
    EXPECT_EQ(obj->GetComponent<engine::Collider>() != nullptr, c.tappable);
  }
  // The window: screen-wide, 180 high round the centre, its guides' tops at its edges.
  const engine::Vector3 base = Object("message_window[0]")->transform().localScale();
  EXPECT_FLOAT_EQ(base.x, 540);
  EXPECT_FLOAT_EQ(base.y, 180);
  EXPECT_FLOAT_EQ(Object("message_window[0]")->transform().localPosition().y, 0);
  for (const auto& [name, top] : {std::pair{"message_window[1]", -90.0f}, std::pair{"message_window[2]", 90.0f}}) {
    GameObject* guide = Object(name);
    EXPECT_FLOAT_EQ(guide->transform().localScale().x, 540);
    EXPECT_NEAR(guide->transform().localPosition().y + guide->transform().localScale().y / 2, top, 0.01f);
  }
  EXPECT_TRUE(WindowHidden()) << "no news, no window";
}

TEST_F(TitleLayoutTest, TheAtlasHasEveryNewsPicture) {
  Build();
  for (int n = 0; n < Title::NEWS_BIT_COUNT; ++n)
    EXPECT_NE(Title::m_atlas->GetSprite("message_" + std::to_string(n)), nullptr) << n;
  for (const char* picture : {"message_window", "message_guide"})
    EXPECT_NE(Title::m_atlas->GetSprite(picture), nullptr);
}

// ------------------------------------------------------------------------------------ menu

using TitleMenuTest = TitleScreenFixture;

TEST_F(TitleMenuTest, WithNoNewsEveryEntryCanBeChosenFromTheFirstFrame) {
  Build();
  EXPECT_EQ(Title::open_event_cnt, 0);
  for (int entry = 0; entry < MENU::MAX; ++entry) {
    SCOPED_TRACE(entry);
    EXPECT_TRUE(Chooses(entry));
    EXPECT_TRUE(log.Contains("result_str " + Title::button_name(entry)));
  }
}

TEST_F(TitleMenuTest, ATapOnTheTitlePictureIsLoggedAndSelectsNothing) {
  Build();
  ASSERT_TRUE(Tap("title_spr"));
  EXPECT_TRUE(log.Contains("result_str title_spr"));
  EXPECT_FALSE(Title::exit_result());
  // Nor does a tap on the plate, which has no collider.
  ASSERT_TRUE(Tap("corp_spr"));
  EXPECT_FALSE(Title::exit_result());
}

TEST_F(TitleMenuTest, ResetResultLetsTheMenuBeUsedAgain) {
  Build();
  ASSERT_TRUE(Tap(Title::button_name(MENU::RANKING)));
  ASSERT_TRUE(Title::exit_result());
  Title::reset_result();
  EXPECT_FALSE(Title::exit_result());
  EXPECT_EQ(Title::title_select(), 0);
  EXPECT_TRUE(Chooses(MENU::CREDIT));
}

TEST_F(TitleMenuTest, TheTapToStartButtonBlinksInA61UpdateTriangle) {
  Build();
  auto alpha = [] { return Title::button[MENU::START]->GetComponent<engine::UISprite>()->alpha(); };
  // Opacity after the n-th update (the first shows timer 0).
  const std::pair<int, float> cases[] = {{1, 0.0f},        {2, 1 / 30.0f}, {16, 0.5f}, {31, 1.0f},
                                         {32, 29 / 30.0f}, {61, 0.0f},     {62, 0.0f}, {63, 1 / 30.0f}};
  int done = 0;
  for (const auto& [update, expected] : cases) {
    Frame(update - done);
    done = update;
    EXPECT_NEAR(alpha(), expected, 1e-5f) << "update " << update;
  }
}

// ------------------------------------------------------------------------------------ news

using TitleNewsTest = TitleScreenFixture;

TEST_F(TitleNewsTest, PendingNewsIsMarkedShownAndSlot61EmptiedInTheFile) {
  // Bits 0 and 13 are new, 12 was shown before, 21 is past the news range.
  Save().Set(Key::OPEN_EVENT_DATA, (1 << 0) | (1 << 12) | (1 << 13) | (1 << 21));
  Save().Set(Key::OPEN_EVENT_DATA_FINISHED, 1 << 12);
  Build();
  EXPECT_EQ(Title::open_event_cnt, 2);
  game::PlayerData::Reset();  // read the file again
  EXPECT_EQ(Save().Get(Key::OPEN_EVENT_DATA), 0);
  EXPECT_EQ(Save().Get(Key::OPEN_EVENT_DATA_FINISHED), (1 << 0) | (1 << 12) | (1 << 13));
  // Shown once: the next visit has nothing to announce.
  Build();
  EXPECT_EQ(Title::open_event_cnt, 0);
}

TEST_F(TitleNewsTest, TotalExperienceOpensTheExtraStageNews) {
  struct Case {
    int totalExp;
    std::vector<std::string> pictures;
  } cases[] = {
      {2500, {}},
      {2501, {"message_9"}},
      {5000, {"message_9"}},
      {5001, {"message_9", "message_10"}},
      {10000, {"message_9", "message_10"}},
      {10001, {"message_9", "message_10", "message_11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.totalExp);
    Save().Set(Key::OPEN_EVENT_DATA, 0);
    Save().Set(Key::OPEN_EVENT_DATA_FINISHED, 0);
    Save().Set(Key::TOTAL_EXP, c.totalExp);
    Build();
    EXPECT_EQ(ShowEveryWindow(), c.pictures);
  }
}

TEST_F(TitleNewsTest, ThreeWindowsOpenInTurnEachFollowedBy30FramesWithoutInput) {
  Save().Set(Key::OPEN_EVENT_DATA, (1 << 15) | (1 << 9) | (1 << 12));
  Build();
  ASSERT_EQ(Title::open_event_cnt, 3);
  const char* expected[] = {"message_9", "message_12", "message_15"};
  Frame();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i]);
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(MessagePicture(), expected[i]);
    // The menu under the window cannot be tapped.
    EXPECT_FALSE(Chooses(MENU::STATUS));
    EXPECT_TRUE(WindowShown());
    // Pressed in frame 0, so the tap's release is frame 1 after the close.
    ASSERT_TRUE(Tap(Title::window_part_name(Title::WINDOW_PART::BACK)));
    EXPECT_TRUE(WindowHidden());
    Frame(28);
    EXPECT_TRUE(WindowHidden()) << "frame 29";
    // A press in frame 30 is not taken; frame 31 opens the next window.
    EXPECT_FALSE(Chooses(MENU::STATUS));
    EXPECT_EQ(WindowShown(), i < 2) << "frame 31";
  }
  EXPECT_FALSE(WindowShown());
  EXPECT_EQ(Title::open_event_cnt, 0);
  EXPECT_TRUE(Chooses(MENU::STATUS)) << "the menu takes taps again";
}

TEST_F(TitleNewsTest, NewsPicturesOfStagesAndEventsAreTheirBits) {
  for (int bit = 9; bit < Title::NEWS_BIT_COUNT; ++bit) EXPECT_EQ(Title::message_picture(bit), bit);
  Save().Set(Key::OPEN_EVENT_DATA, 1 << 19);
  Build();
  EXPECT_EQ(ShowEveryWindow(), std::vector<std::string>{"message_19"}) << "two digits";
}

TEST_F(TitleNewsTest, WeaponNewsShowsThePictureOfItsListEntrysWeapon) {
  if (game::pame_equipment::change_weapon_index(2) != 2)
    GTEST_SKIP() << "the equipment list's weapon order is not in this build";
  // List entries 1..8 hold weapon ids 8, 2, 6, 3, 7, 4, 0, 1: picture id - 1, and 4 for id 0.
  const int expected[] = {7, 1, 5, 2, 6, 3, 4, 0};
  for (int bit = 1; bit <= 8; ++bit) EXPECT_EQ(Title::message_picture(bit), expected[bit - 1]) << bit;
  Save().Set(Key::OPEN_EVENT_DATA, (1 << 2) | (1 << 7));
  Build();
  EXPECT_EQ(ShowEveryWindow(), (std::vector<std::string>{"message_1", "message_4"}));
}

}  // namespace
