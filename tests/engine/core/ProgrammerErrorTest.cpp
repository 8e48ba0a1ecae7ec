#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"

using namespace engine;

// Programmer errors stop the sanitizer build at the fault, where a release build would read a null.
TEST(ProgrammerErrorDeathTest, ReachingForAWorldOrAnEmptyRefThatIsNotThereAsserts) {
#ifdef NDEBUG
  GTEST_SKIP() << "asserts are compiled out of this build";
#else
  ASSERT_FALSE(World::Exists());
  EXPECT_DEATH(World::Get(), "no world");
  const Ref<Probe> empty;
  EXPECT_DEATH((void)*empty, "empty Ref");
#endif
}
