/*
 * Covers the parts of a scene object that depend on its place in the hierarchy or on the World:
 * active state, message delivery, lookups and removal requests. State is worked out here, and the
 * World is then told to run hooks or remove things. Lookups walk the World's object list and pass
 * over objects that are dead or already marked for destruction. The free functions at the end
 * ignore null and dead targets before they reach the World.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) { return World::Get().NewObject(name); }

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

// Only the root's flag counts, so a child moved under another root takes on that root's answer.
bool GameObject::IsPersistent() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().persistent_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // The effective state is compared before and after the flip: under an inactive parent both are
  // false, so the flag changes but no hook runs.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  const bool now = activeInHierarchy();
  if (was == now || !World::Exists()) return;
  if (now)
    World::Get().ObjectActivated(*this);
  else
    World::Get().ObjectDeactivated(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Taken before the move, which leaves c null. The component lives on the heap, so the reference
  // outlasts any growth of the vector.
  Component& ref = *c;
  components_.push_back(std::move(c));
  World::Get().ComponentAttached(ref);
}

void GameObject::SendMessage(const std::string& message, const Value& arg) {
  if (!activeInHierarchy() || !IsAlive()) return;
  // A handler may add or remove components: walk a snapshot and skip the removed.
  std::vector<Ref<Component>> receivers;
  receivers.reserve(components_.size());
  for (auto& c : components_)
    if (!c->destroyed_ && c->FindHandler(message)) receivers.emplace_back(c.get());
  // Activity is not checked again here: a handler that deactivates the object does not stop
  // delivery to the remaining receivers.
  for (auto& r : receivers)
    if (Component* c = r.Get())
      if (const auto* h = c->FindHandler(message)) (*h)(arg);
}

void GameObject::BroadcastMessage(const std::string& message, const Value& arg) {
  // Targets are gathered first, so handlers may reparent or destroy objects. SendMessage tests
  // each one again, so a target switched off by an earlier handler gets nothing.
  std::vector<Ref<GameObject>> targets;
  VisitSubtree(false, [&](const GameObject& g) {
    targets.emplace_back(const_cast<GameObject*>(&g));
    return true;
  });
  for (auto& t : targets)
    if (GameObject* g = t.Get()) g->SendMessage(message, arg);
}

namespace {
bool Findable(const GameObject* g) { return g->IsAlive() && !g->IsDestroyRequested(); }
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
  const size_t slash = nameOrPath.find('/');
  if (slash == std::string::npos) {
    for (GameObject* g : World::Get().Objects())
      if (Findable(g) && g->name == nameOrPath && g->activeInHierarchy()) return g;
    return nullptr;
  }
  // "Panel/Row/Icon" splits into the root name "Panel" and the rest "Row/Icon". If one root of
  // that name lacks the rest, the next is tried.
  const std::string rootName = nameOrPath.substr(0, slash);
  const std::string rest = nameOrPath.substr(slash + 1);
  for (GameObject* g : World::Get().Objects())
    if (Findable(g) && !g->transform_.parent() && g->name == rootName)
      if (Transform* t = g->transform_.Find(rest)) return &t->gameObject();
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* g : World::Get().Objects())
    if (Findable(g) && g->tag == tag && g->activeInHierarchy()) return g;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* g : World::Get().Objects())
    if (Findable(g) && g->tag == tag && g->activeInHierarchy()) out.push_back(g);
  return out;
}

GameObject* GameObject::FindIncludingInactive(const std::string& name) {
  for (GameObject* g : World::Get().Objects())
    if (Findable(g) && g->name == name) return g;
  return nullptr;
}

void Destroy(GameObject* object, float delaySeconds) {
  if (object && object->IsAlive()) World::Get().MarkDestroy(*object, delaySeconds);
}
void Destroy(Component* component) {
  if (component && component->IsAlive()) World::Get().MarkDestroy(*component);
}
void DestroyImmediate(GameObject* object) {
  if (object && object->IsAlive()) World::Get().RemoveNow(*object);
}
void DestroyImmediate(Component* component) {
  if (component && component->IsAlive()) World::Get().RemoveNow(*component);
}
void DontDestroyOnLoad(GameObject* object) {
  if (object && object->IsAlive()) World::Get().MarkPersistent(*object);
}

}  // namespace engine
