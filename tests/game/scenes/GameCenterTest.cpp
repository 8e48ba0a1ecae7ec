/*
 * Loads the test scene when its picture cannot be had, either because no setting names one or
 * because the download fails. Both times the reason is logged and img stays null.
 */
#include "game/scenes/GameCenter.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "game/core/ShowFPS.h"
#include "tests/support/ClosedPort.h"
#include "tests/support/GameFixture.h"

namespace {

class GameCenterTest : public testsupport::GameFixture {
 protected:
  void TearDown() override {
    // The settings are static, so the picture address set by one test would otherwise reach the
    // next.
    engine::Settings::Reset();
    GameFixture::TearDown();
  }
};

TEST_F(GameCenterTest, WithoutAPictureTheTestSceneSaysWhyAndStaysPut) {
  LoadScene("test");
  auto* scene = engine::FindObjectOfType<game::GameCenter>();
  ASSERT_NE(scene, nullptr);
  EXPECT_NE(engine::FindObjectOfType<game::ShowFPS>(), nullptr);
  Step(30);
  EXPECT_TRUE(log.Contains("GameCenter: no \"test_scene_picture_url\" in the settings"));
  EXPECT_EQ(scene->img, nullptr);
  // A touch leads nowhere until there is a picture.
  engine::Input::QueueFingerDown(0, 100, 100);
  Step(20);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "test");
}

TEST_F(GameCenterTest, ADownloadThatFailsLeavesNoPicture) {
  // Set before the load, so the scene finds it on starting. A closed port on the local machine
  // refuses the connection, so the test needs no network and the failure comes within three
  // frames.
  engine::Settings::Set(game::GameCenter::PICTURE_SETTING,
                        "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/picture.png");
  LoadScene("test");
  Step(3);
  EXPECT_TRUE(log.Contains("GameCenter: the picture did not come"));
  EXPECT_EQ(engine::FindObjectOfType<game::GameCenter>()->img, nullptr);
}

}  // namespace
