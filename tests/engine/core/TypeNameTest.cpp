/*
 * Checks that a type is shown by its bare class name, whatever namespaces enclose it, and that a
 * component reports its own class.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

struct GlobalThing {};
namespace outer::inner {
struct NestedThing {};
class NamedBehaviour : public engine::Behaviour {};
}  // namespace outer::inner

TEST(TypeNameTest, ShowsTheBareClassNameWithoutNamespaces) {
  EXPECT_EQ(engine::TypeName(typeid(GlobalThing)), "GlobalThing");
  EXPECT_EQ(engine::TypeName(typeid(outer::inner::NestedThing)), "NestedThing");
  EXPECT_EQ(engine::TypeName(typeid(engine::Behaviour)), "Behaviour");
}

TEST(TypeNameTest, AComponentIsNamedByItsOwnClassNotItsBase) {
  engine::World world;
  engine::GameObject* g = engine::GameObject::Create("g");
  // Held through a base reference, so the name must come from the object's run-time type and not
  // from the declared one.
  const engine::Component& component = *g->AddComponent<outer::inner::NamedBehaviour>();
  EXPECT_EQ(component.TypeName(), "NamedBehaviour");
}
