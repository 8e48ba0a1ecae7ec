/*
 * Puts a loader component on a scene object, steps the world once, and then reads back which
 * manager objects exist and in what order. The same path is run for a first load, a repeated load,
 * a world that already holds one of the managers, and a template that yields null. A last check
 * looks at the loaded Twitter object to see that the online singletons resolve to components on
 * it.
 */
#include "game/online/SnsManagerLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/online/TwitterEventListernerObject.h"
#include "game/online/TwitterPost.h"
#include "game/online/TwitterPostMan.h"
#include "game/online/VexoTwitterMan.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::GameObject;
using game::SnsManagerLoader;

class SnsManagerLoaderTest : public testsupport::GameFixture {
 protected:
  // A scene object with the loader, as the title and the stage add it.
  GameObject* RunLoader() {
    GameObject* scene = GameObject::Create("scene");
    scene->AddComponent<SnsManagerLoader>();
    // The loader makes the managers and removes itself within this one frame, so tests can check
    // the world as soon as the helper returns.
    Step();
    return scene;
  }
  // The names of every live object whose name begins with a manager's name, in creation order.
  static std::vector<std::string> Managers() {
    std::vector<std::string> names;
    // rfind(name, 0) == 0 is a prefix test, so "TwitterManager" and "TwitterManager(Clone)" both
    // count. Objects already marked for destruction are left out.
    for (GameObject* g : engine::World::Get().Objects())
      if (!g->IsDestroyRequested() &&
          (g->name.rfind("FacebookManager", 0) == 0 || g->name.rfind("TwitterManager", 0) == 0))
        names.push_back(g->name);
    return names;
  }
};

TEST_F(SnsManagerLoaderTest, MakesFacebooksThenTwittersManagerOnceAndRemovesItself) {
  GameObject* scene = RunLoader();
  EXPECT_EQ(Managers(), (std::vector<std::string>{"FacebookManager(Clone)", "TwitterManager(Clone)"}));
  EXPECT_EQ(scene->GetComponent<SnsManagerLoader>(), nullptr);
  EXPECT_NE(GameObject::Find("scene"), nullptr) << "its object stays";

  RunLoader();  // entering the title or a stage again
  EXPECT_EQ(Managers(), (std::vector<std::string>{"FacebookManager(Clone)", "TwitterManager(Clone)"}));
}

TEST_F(SnsManagerLoaderTest, AManagerAlreadyThereUnderItsNameOrWithCloneIsNotMadeAgain) {
  struct Case {
    const char* existing;
    // The manager that was there first stays first, since the list follows creation order: an
    // existing "TwitterManager" gives "TwitterManager", then "FacebookManager(Clone)".
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"TwitterManager(Clone)", {"TwitterManager(Clone)", "FacebookManager(Clone)"}},
      {"TwitterManager", {"TwitterManager", "FacebookManager(Clone)"}},
      {"FacebookManager(Clone)", {"FacebookManager(Clone)", "TwitterManager(Clone)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.existing);
    // Destroy only requests removal; the step after it lets the previous case's managers go before
    // this case sets up its own.
    for (GameObject* g : engine::World::Get().Objects()) engine::Destroy(g);
    Step();
    GameObject::Create(c.existing)->SetActive(false);  // switched off, still there
    RunLoader();
    EXPECT_EQ(Managers(), c.after);
  }
}

TEST_F(SnsManagerLoaderTest, TheTwitterManagerCarriesTheWholeTwitterLayer) {
  RunLoader();
  GameObject* twitter = GameObject::Find("TwitterManager(Clone)");
  ASSERT_NE(twitter, nullptr);
  EXPECT_NE(twitter->GetComponent<game::TwitterEventListernerObject>(), nullptr);
  // Comparing owners shows that each singleton was found on the loaded object and not on one made
  // on demand.
  EXPECT_EQ(&game::TwitterPost::instance()->gameObject(), twitter);
  EXPECT_EQ(&game::TwitterPostMan::instance()->gameObject(), twitter);
  EXPECT_EQ(&game::VexoTwitterMan::instance()->gameObject(), twitter);
  EXPECT_FALSE(log.Contains("a temporary one is created"));
}

TEST_F(SnsManagerLoaderTest, AMissingTemplateIsLoggedAndTheOtherManagerStillMade) {
  engine::Resources::Register<engine::Prefab>(SnsManagerLoader::TemplatePath("FacebookManager"),
                                              [] { return std::shared_ptr<engine::Prefab>(); });
  RunLoader();
  EXPECT_EQ(Managers(), (std::vector<std::string>{"TwitterManager(Clone)"}));
  EXPECT_TRUE(log.Contains("Prefab/Manager/FacebookManager_Prefab"));
}

}  // namespace
