/*
 * Loads the play scene for a chosen stage and checks that the objects, pictures and camera flights
 * the stage code asks for by name are there and fit together. The tests share a fixture that
 * clears the render settings around each test, sets the stage number before loading, steps frames
 * and searches the log for resources that were not found. One test only loads resources, others
 * look at the scene soon after it has loaded, and two run the intro until its object is gone. The
 * last of these then scrolls the whole stage until the stopper halts the colony and the scroll-out
 * removes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/ColonyBuilder.h"
#include "content/ColonyLayout.h"
#include "content/ColonyTextures.h"
#include "content/PlayCamera.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/core/BackGround.h"
#include "game/core/CameraAnimation.h"
#include "game/core/Deletter.h"
#include "game/core/GameManager.h"
#include "game/core/MyMath.h"
#include "game/core/Stopper.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/player/PlayerController.h"
#include "game/scenes/Play.h"
#include "game/scenes/PlayStartSequence.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::BackGround;

// The names the stage set-up tints: the hub's lists.
const std::vector<std::string> kColonyMaterials = {"garasu",
                                                   "garasu_02",
                                                   "colony_mae",
                                                   "colony_out_naibu",
                                                   "Colony01_kukaku_1",
                                                   "Colony01_kukaku_2",
                                                   "Colony01_kukaku_3",
                                                   "Colony01_kukaku_4",
                                                   "Colony01_kukaku_5"};

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Pads to three digits for 1 to 99: 7 gives "007" and 11 gives "011".
std::string SkyName(int i) { return (i < 10 ? "00" : "0") + std::to_string(i); }

class PlaySceneTest : public testsupport::GameFixture {
 protected:
  // The render settings are reached through static calls, so a sky box set by one test's scene
  // would otherwise still be there in the next.
  void SetUp() override {
    testsupport::GameFixture::SetUp();
    engine::RenderSettings::Reset();
  }
  void TearDown() override {
    // The base tears down first, so a setting changed during its clean-up is reset as well.
    testsupport::GameFixture::TearDown();
    engine::RenderSettings::Reset();
  }

  void LoadPlay(int stage) {
    // The number has to be set before the scene loads, because the set-up chooses the colony's
    // pictures by it.
    game::GameManager::DebugSetStageNumber(stage);
    LoadScene("play");
  }

  // The intro switches the colony off while it flies, so a search of active objects alone would
  // miss it.
  static GameObject* Colony() { return GameObject::FindIncludingInactive(content::ColonyBuilder::kColonyName); }

  // A missing part, renderer or material gives null rather than a crash, but root itself must not
  // be null. Two nulls compare equal, so a test that compares two results needs one of them known
  // to be set.
  static std::shared_ptr<engine::Texture> PartPicture(GameObject* root, int part) {
    engine::Transform* t = root->transform().Find(BackGround::ColonyPartName(part));
    if (!t) return nullptr;
    auto* renderer = t->gameObject().GetComponent<engine::MeshRenderer>();
    return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->mainTexture() : nullptr;
  }

  // The log lines naming resources of the scenery, the camera and the intro that were asked for
  // and do not exist. (The HUD and the ships load their own, checked with their content.)
  std::string Missing() const {
    // Each entry may match anywhere in a log line, so "True/Colony" also covers paths below
    // "True/Colony3/". A new folder used by the scenery needs its own entry, or its missing
    // resources go unnoticed here.
    static const char* const kOurs[] = {
        "True/Colony",  "True/Back/", "Animation/Camera/", "PlayStartSequence", "Prefab/Colony_mini_plane",
        "Prefab/Pause", "FadePrefab"};
    std::string out;
    for (const engine::LogLine& line : log.Lines()) {
      if (line.text.find("not found") == std::string::npos) continue;
      for (const char* prefix : kOurs)
        if (line.text.find(prefix) != std::string::npos) out += line.text + "\n";
    }
    // A line that matches two entries is added twice. That does no harm, since callers only
    // compare the result with the empty string and print it on failure.
    return out;
  }

  // Runs until the intro has removed itself.
  int RunIntro() {
    // The cap of 3000 frames keeps an intro that never ends from hanging the run. A result of 3000
    // therefore means giving up, and 0 means there was no intro to wait for.
    int frames = 0;
    while (GameObject::Find("PlayStartSequence(Clone)") && frames < 3000) {
      Step();
      ++frames;
    }
    return frames;
  }
};

// Needs no scene: it asks the resource system directly, for 11 stages of 5 parts or 55 colony
// pictures first, then the materials, the sky, the templates and the camera clips.
TEST_F(PlaySceneTest, EveryResourceTheStageLoadsByNameExists) {
  for (int stage = 1; stage <= 11; ++stage)
    for (int part = 1; part <= 5; ++part) {
      const std::string path = BackGround::ColonyTexturePath(stage, part);
      auto texture = engine::Resources::Load<engine::Texture>(path);
      ASSERT_NE(texture, nullptr) << path;
      EXPECT_EQ(texture->name(), BaseName(path));
      EXPECT_GT(texture->width(), 0);
    }
  for (const std::string& name : kColonyMaterials) {
    auto material = engine::Resources::Load<engine::Material>("True/Colony3/Materials/" + name);
    ASSERT_NE(material, nullptr) << name;
    EXPECT_NE(material->mainTexture(), nullptr) << name;
    // The stage set-up tints these with alpha 0; a blended surface would vanish.
    EXPECT_TRUE(material->shader == engine::ShaderKind::Lit || material->shader == engine::ShaderKind::Unlit) << name;
  }
  // The sky: the hub compares picture names with the back material's current one.
  std::set<std::string> skyNames;
  for (int i = 1; i <= 11; ++i) {
    auto picture = engine::Resources::Load<engine::Texture>("True/Back/Skyboxes/" + SkyName(i));
    ASSERT_NE(picture, nullptr) << SkyName(i);
    EXPECT_EQ(picture->name(), SkyName(i));
    skyNames.insert(picture->name());
  }
  // The back material must start with one of the eleven sky pictures. Under any other name, the
  // comparison by name would start from a picture that belongs to no stage.
  auto back = engine::Resources::Load<engine::Material>("True/Back/Skyboxes/back");
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->mainTexture(), nullptr);
  EXPECT_TRUE(skyNames.count(back->mainTexture()->name()));

  for (const char* path : {"PlayStartSequence", "FadePrefab", "Prefab/Colony_mini_plane", "Prefab/Pause"})
    EXPECT_NE(engine::Resources::Load<engine::Prefab>(path), nullptr) << path;
  for (const char* path : {content::PlayCamera::kStartClipPath, content::PlayCamera::kBossClipPath})
    EXPECT_NE(engine::Resources::Load<engine::AnimationClip>(path), nullptr) << path;
  // The intro's template is the stage intro itself.
  GameObject* holder = GameObject::Create("holder");
  // Switched off before the template is built into it, so the intro is only inspected here and not
  // played.
  holder->SetActive(false);
  engine::Resources::Load<engine::Prefab>("PlayStartSequence")->Build(*holder);
  EXPECT_NE(holder->GetComponent<game::PlayStartSequence>(), nullptr);
  // Comes last so that the log covers every load above.
  EXPECT_EQ(Missing(), "");
}

TEST_F(PlaySceneTest, TheSceneHoldsWhatTheStageLooksFor) {
  LoadPlay(1);
  GameObject* driver = GameObject::Find("Play");
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(engine::World::Get().Objects().front(), driver) << "the driver comes first";
  auto* play = driver->GetComponent<game::Play>();
  ASSERT_NE(play, nullptr);
  ASSERT_NE(play->playStartPrefab, nullptr);
  EXPECT_EQ(play->playStartPrefab->name(), "PlayStartSequence");
  EXPECT_NE(play->pausePrefab, nullptr);

  GameObject* camera = GameObject::Find("Main Camera");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->tag, "MainCamera");
  EXPECT_NE(camera->GetComponent<engine::Camera>(), nullptr);
  // The manager must hold the very same object, not merely another one with the right tag.
  EXPECT_EQ(game::GameManager::GetCameraObject(), camera);
  auto* animation = camera->GetComponent<engine::Animation>();
  ASSERT_NE(animation, nullptr);
  for (const char* clip : {"game_start_camera", "Boss_camera"}) EXPECT_NE(animation->GetClip(clip), nullptr) << clip;
  EXPECT_NE(camera->GetComponent<game::CameraAnimation>(), nullptr);

  GameObject* light = GameObject::Find("Directional light");
  ASSERT_NE(light, nullptr);
  EXPECT_NE(light->GetComponent<engine::Light>(), nullptr);

  GameObject* colony = Colony();
  ASSERT_NE(colony, nullptr);
  EXPECT_EQ(colony->tag, "BackGround") << "the boss entrance keeps tagged scenery running";
  // The cast looks only at the first entry of the component list, so a component added to the
  // colony ahead of BackGround fails here.
  ASSERT_FALSE(colony->components().empty());
  EXPECT_NE(dynamic_cast<BackGround*>(colony->components().front().get()), nullptr) << "its first script";
  for (int part = 1; part <= 5; ++part) {
    engine::Transform* district = colony->transform().Find(BackGround::ColonyPartName(part));
    ASSERT_NE(district, nullptr) << part;
    EXPECT_NE(district->gameObject().GetComponentInChildren<game::Deletter>(true), nullptr)
        << "every district removes itself once passed";
  }
  engine::Transform* stopper = colony->transform().Find("Stopper");
  ASSERT_NE(stopper, nullptr);
  EXPECT_NE(stopper->gameObject().GetComponent<game::Stopper>(), nullptr);
  engine::Transform* deleter = colony->transform().Find("Deletter");
  ASSERT_NE(deleter, nullptr) << "the stage's end waits for the colony to go";
  // The colony scrolls towards negative Z, so of two markers the one with the larger local Z
  // reaches zero later. The stopper thus halts the scroll while the deleter is still ahead, and
  // only the scroll-out at the end brings the deleter past.
  EXPECT_GT(deleter->localPosition().z, stopper->localPosition().z) << "not before the stopper";

  GameObject* player = GameObject::Find("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_NE(player->GetComponent<game::PlayerController>(), nullptr);
  EXPECT_EQ(game::GameManager::GetPlayerController(), player->GetComponent<game::PlayerController>());
  // Searched among inactive objects too, because the generator must start switched off: no waves
  // may come before the intro has ended and activated it.
  GameObject* generator = GameObject::FindIncludingInactive("EnemyGenerator");
  ASSERT_NE(generator, nullptr);
  EXPECT_FALSE(generator->activeSelf());
  EXPECT_NE(generator->GetComponent<game::EnemyGenerator>(), nullptr);
  EXPECT_NE(GameObject::Find("UI Root (2D)"), nullptr);
  EXPECT_NE(engine::RenderSettings::skybox(), nullptr) << "the intro flies against the sky box";
}

TEST_F(PlaySceneTest, EveryStageLoadsWithItsOwnPicturesAndNothingMissing) {
  for (int stage = 1; stage <= 11; ++stage) {
    LoadPlay(stage);
    Step(2);
    // Stage 8 has no look of its own in play: it shows the pictures of stage 1. Part 3 of stage 8
    // is thus expected to be ColonyTexturePath(1, 3), although a picture for stage 8 can be loaded
    // too.
    const int pictureStage = stage == 8 ? 1 : stage;
    // Compares pointers, not pixels: the renderer must hold the same texture object that the
    // resource system hands out for the path.
    for (int part = 1; part <= 5; ++part)
      EXPECT_EQ(PartPicture(Colony(), part),
                engine::Resources::Load<engine::Texture>(BackGround::ColonyTexturePath(pictureStage, part)))
          << "stage " << stage << " part " << part;
    // The intro creates this object in the steps above, and an instantiated template carries
    // "(Clone)" after its name.
    GameObject* mini = GameObject::Find("Colony_mini_plane(Clone)");
    ASSERT_NE(mini, nullptr) << "stage " << stage;
    EXPECT_EQ(PartPicture(mini, 3), PartPicture(Colony(), 3)) << "the intro's colony shows the same city";
  }
  // Asked once after the loop, since the log has gathered the lines of all eleven loads by then.
  EXPECT_EQ(Missing(), "");
  EXPECT_FALSE(log.Contains("no part"));
}

// The colony's pictures are painted only when something reads them (the renderer, as it uploads
// them): a headless stage, and the stage-1 pictures under another stage's, cost nothing. Read,
// each is painted at the size it was registered with.
TEST_F(PlaySceneTest, TheColonysPicturesArePaintedOnlyWhenReadAndAtTheirRegisteredSize) {
  LoadPlay(2);
  Step(2);
  // This must run before the loop below, because calling pixels() is what paints a picture. The
  // stepped frames have already put the stage-2 pictures on the colony, which shows that being
  // assigned to a material does not paint them.
  for (int stage : {1, 2})
    for (int part = 1; part <= 5; ++part) {
      auto picture = engine::Resources::Load<engine::Texture>(BackGround::ColonyTexturePath(stage, part));
      ASSERT_NE(picture, nullptr);
      EXPECT_FALSE(picture->HoldsPixels()) << "stage " << stage << " part " << part;
    }
  std::vector<std::string> paths = {
      content::ColonyTextures::kHull,      content::ColonyTextures::kDeck,  content::ColonyTextures::kGlass,
      content::ColonyTextures::kGlassRoof, content::ColonyTextures::kLight, content::ColonyTextures::kGuide,
      content::ColonyTextures::kCloud,     content::ColonyTextures::kSkin,  BackGround::ColonyTexturePath(2, 3)};
  for (const std::string& path : paths) {
    auto picture = engine::Resources::Load<engine::Texture>(path);
    ASSERT_NE(picture, nullptr) << path;
    // Four bytes to a pixel: a picture of 256 by 128 has to hold 131072.
    EXPECT_EQ(picture->pixels().size(), static_cast<size_t>(picture->width() * picture->height() * 4)) << path;
    EXPECT_GT(picture->width(), 0) << path;
  }
  EXPECT_FALSE(log.Contains("another picture"));
}

TEST_F(PlaySceneTest, TheCameraLooksStraightDownOnTheFieldAndBothFlightsEndThere) {
  LoadPlay(1);
  GameObject* camera = GameObject::Find("Main Camera");
  ASSERT_NE(camera, nullptr);
  // Forward and up rule out a tilt or a roll, and right rules out a mirrored view. The three
  // agree, as right cross up gives forward: (1, 0, 0) x (0, 0, 1) = (0, -1, 0).
  EXPECT_LT(glm::length(camera->transform().forward() - Vector3(0, -1, 0)), 1e-4f);
  EXPECT_LT(glm::length(camera->transform().up() - Vector3(0, 0, 1)), 1e-4f) << "world Z up the screen";
  EXPECT_LT(glm::length(camera->transform().right() - Vector3(1, 0, 0)), 1e-4f) << "world X across it";
  // The field the play camera shows, as the scene start worked it out.
  EXPECT_NEAR(game::MyMath::GetScreenLeftOfWorld(), -game::MyMath::GetScreenRightOfWorld(), 1e-3);
  // With the checks around it this makes a field about 20 units wide and 31 high, centred on X 0.
  // The tolerance of half a unit leaves room for small changes to the camera's pose.
  EXPECT_NEAR(game::MyMath::GetScreenRightOfWorld(), 10.0f, 0.5f);
  EXPECT_NEAR(game::MyMath::GetScreenBottomOfWorld(), 0.6f, 0.5f) << "the tap line near Z 0";
  EXPECT_NEAR(game::MyMath::GetScreenTopOfWorld(), 31.8f, 0.5f);

  auto* animation = camera->GetComponent<engine::Animation>();
  for (const char* name : {"game_start_camera", "Boss_camera"}) {
    auto clip = animation->GetClip(name);
    ASSERT_NE(clip, nullptr);
    // A looping flight would leave the play pose again as soon as it had reached it.
    EXPECT_EQ(clip->wrapMode, engine::WrapMode::Once) << name;
    EXPECT_GE(clip->length(), 3.0f) << name;
    EXPECT_LE(clip->length(), 6.0f) << name;
    Vector3 position, euler;
    // Gathers the pose at the clip's last moment, one axis per curve. The last letter picks the
    // axis, so "localPosition.z" writes position[2], and whatever does not start with
    // "localPosition" counts as rotation. Curve names must therefore end in x, y or z, or the
    // index leaves the vector.
    for (const auto& curve : clip->curves()) {
      const float end = curve.curve.Evaluate(clip->length());
      const int axis = curve.property.back() - 'x';
      (curve.property.rfind("localPosition", 0) == 0 ? position : euler)[axis] = end;
    }
    EXPECT_LT(glm::length(position - content::PlayCamera::PlayPosition()), 1e-3f) << name;
    // Angles are compared as plain numbers, so a flight that ended a full turn further on would
    // fail although the camera looked the same way.
    EXPECT_LT(glm::length(euler - content::PlayCamera::PlayEuler()), 1e-3f) << name;
  }
}

TEST_F(PlaySceneTest, TheIntroFliesIntoTheSmallColonyThatLooksLikeTheStage) {
  LoadPlay(4);
  Step(1);
  GameObject* mini = GameObject::Find("Colony_mini_plane(Clone)");
  ASSERT_NE(mini, nullptr);
  EXPECT_FALSE(Colony()->activeSelf()) << "the stage's colony waits for the end of the flight";
  // The small colony is the stage's colony scaled about the camera's play pose, so the end of the
  // flight shows what the stage then shows.
  const Vector3 eye = content::PlayCamera::PlayPosition();
  // Scaling about the eye moves a point along its own line of sight: with a factor of 0.5, a point
  // 100 units away ends up 50 away in the same direction. A perspective view from that eye shows
  // both alike, which hides the exchange of the colonies.
  const float k = content::ColonyBuilder::kMiniScale;
  for (const char* path : {"Colony_kyoju_03", "colony_mae"}) {
    const Vector3 real = Colony()->transform().Find(path)->position();
    const Vector3 small = mini->transform().Find(path)->position();
    EXPECT_LT(glm::length(small - (eye + (real - eye) * k)), 1e-3f) << path;
  }
  EXPECT_NEAR(mini->transform().lossyScale().x, k, 1e-6);

  const int frames = RunIntro();
  // Reaching 3000 would mean that RunIntro gave up waiting. The checks below describe the
  // hand-over: small colony gone, real one on, sky box cleared, camera in the play pose and
  // enemies released.
  EXPECT_LT(frames, 3000);
  EXPECT_EQ(GameObject::Find("Colony_mini_plane(Clone)"), nullptr);
  EXPECT_TRUE(Colony()->activeSelf());
  EXPECT_EQ(engine::RenderSettings::skybox(), nullptr) << "the stage runs without the sky box";
  GameObject* camera = GameObject::Find("Main Camera");
  EXPECT_LT(glm::length(camera->transform().position() - eye), 1e-3f) << "back in the play pose";
  EXPECT_TRUE(GameObject::FindIncludingInactive("EnemyGenerator")->activeSelf());
}

// The whole stage's scroll, headless: districts go as they pass, the stopper halts the colony with
// its end cap in view, and the scroll-out at the end of the stage takes the colony away.
TEST_F(PlaySceneTest, TheStageScrollsUntilTheStopperPassesZeroThenStops) {
  LoadPlay(1);
  // The scroll is the subject here: the waves, which the intro would release, are left out.
  GameObject* generator = GameObject::FindIncludingInactive("EnemyGenerator");
  ASSERT_NE(generator, nullptr);
  // Has to happen before RunIntro, because the end of the intro activates the generator.
  engine::DestroyImmediate(generator);
  RunIntro();
  GameObject* colony = Colony();
  ASSERT_TRUE(colony && colony->activeInHierarchy());
  auto* background = colony->GetComponent<BackGround>();
  // These references turn false once their object is destroyed, which is how the loop below sees
  // it go. A plain pointer would dangle instead.
  const engine::Ref<GameObject> stopper(&colony->transform().Find("Stopper")->gameObject());
  std::vector<engine::Ref<GameObject>> districts;
  for (int part = 1; part <= 5; ++part)
    districts.emplace_back(&colony->transform().Find(BackGround::ColonyPartName(part))->gameObject());

  std::vector<int> removedOrder;
  int frames = 0;
  // Four minutes at 60 frames a second, 14400 frames, well above the 12000 allowed below, so a
  // scroll that is merely too slow still ends and fails on its frame count.
  const int limit = 60 * 60 * 4;
  while (stopper && frames < limit) {
    Step();
    ++frames;
    // Enters each part once, in the first frame it is found missing. Parts that went in the same
    // frame would be listed by number.
    for (int part = 1; part <= 5; ++part)
      if (!districts[static_cast<size_t>(part - 1)] &&
          std::find(removedOrder.begin(), removedOrder.end(), part) == removedOrder.end())
        removedOrder.push_back(part);
  }
  ASSERT_FALSE(stopper) << "the stopper never passed Z 0";
  // About three minutes of stage.
  EXPECT_GT(frames, 60 * 150);
  // Together with the line above, between 9000 and 12000 frames, or 150 to 200 seconds.
  EXPECT_LT(frames, 60 * 200);
  EXPECT_EQ(background->scrollSp, 0) << "the scroll stops";
  EXPECT_EQ(GameObject::Find("Colony /Stopper"), nullptr);
  EXPECT_EQ(removedOrder, (std::vector<int>{1, 2, 3, 4})) << "the districts behind go in turn; the last stays";
  // The item drops pause once the colony's origin has come this far.
  EXPECT_LE(colony->transform().position().z, -30000.0f);
  // Turns the cap's place in the colony into a world position. For an unscaled colony at Z -30000,
  // a local Z of 31000 would come out at 1000, inside the range checked next.
  const float endCap = colony->transform().TransformPoint({0, 0, content::ColonyLayout::kEndCapZ}).z;
  EXPECT_GT(endCap, 0.0f);
  EXPECT_LT(endCap, 1400.0f) << "the end cap in view at the top of the picture";
  const float z = colony->transform().position().z;
  Step(120);
  // Compared exactly: after two more seconds even a tiny leftover speed would show.
  EXPECT_EQ(colony->transform().position().z, z);

  // The end of the stage sends the colony away; the ships' pick-up waits until it has gone.
  const engine::Ref<GameObject> colonyRef(colony);
  // From here on the colony may be destroyed at any step, and its background component with it, so
  // the loop asks only colonyRef and leaves the plain pointers alone.
  background->SetScrollEffect();
  int outFrames = 0;
  while (colonyRef && outFrames < 1200) {
    Step();
    ++outFrames;
  }
  EXPECT_FALSE(colonyRef);
  // The loop would wait 1200 frames, but the colony has to be gone within 360, or six seconds.
  EXPECT_LT(outFrames, 60 * 6) << "gone within a few seconds";
}

}  // namespace
