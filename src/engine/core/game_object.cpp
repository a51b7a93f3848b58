/*
 * Builds, links, switches and dismantles the tree of objects. Hierarchy takes ownership of each
 * new object, while parents and the root list hold plain pointers that Link and Unlink keep in
 * step. Whether an object is active is derived from its own flag, its state and its parent;
 * RefreshActive must follow a change to any of these, and it then lets the affected components
 * catch up through Reconcile. Destruction warns the subtree, marks it as dying and leaves the rest
 * to Hierarchy.
 */
#include "engine/core/game_object.h"

#include "engine/core/hierarchy.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace carbox {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) { return Build(std::move(name), parent, {}); }

// The object is linked at once but stays inactive while `build` runs, so components added to it do
// not wake before their fields are set. Children made meanwhile are inactive through their parent,
// and the closing RefreshActive wakes the subtree together.
GameObject& GameObject::Build(std::string name, GameObject* parent, const std::function<void(GameObject&)>& build) {
  Hierarchy& hierarchy = Shared<Hierarchy>();
  GameObject& object = hierarchy.Own(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
  if (parent) object.layer = parent->layer;
  object.underConstruction = true;
  object.Link(parent);
  if (build) build(object);

  // The parent may have been destroyed by `build`; the new object must not outlive it.
  if (parent && !parent->IsAlive()) {
    DestroyNow(object);
  } else if (!hierarchy.HoldForNextScene(object)) {
    // An object held for the next scene does not get here, so it stays under construction and
    // inactive.
    object.underConstruction = false;
    object.RefreshActive();
  }
  return object;
}

GameObject& GameObject::AddChild(std::string childName, Vec3 position, Quat rotation) {
  GameObject& child = Create(std::move(childName), this);
  child.SetLocalPosition(position);
  child.SetLocalRotation(rotation);
  return child;
}

void GameObject::SetLayer(int value) {
  if (std::exchange(layer, value) != value) Notify(&Component::OnHierarchyChanged);
}

void GameObject::SetLayerRecursively(int value) {
  Visit([&](GameObject& each) { each.SetLayer(value); }, Inactive::Include);
}

void GameObject::SetActive(bool value) {
  if (std::exchange(activeSelf, value) != value) RefreshActive();
}

// Every flag is settled before any callback runs, so a callback sees its whole subtree in the new state.
void GameObject::RefreshActive() {
  const bool wasActive = activeInHierarchy;
  std::vector<Component*> affected;
  SpreadActive(affected);
  if (parent && wasActive != activeInHierarchy) parent->Notify(&Component::OnChildrenChanged);
  for (Component* component : affected) component->Reconcile();
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf && !underConstruction && IsAlive() && (!parent || parent->activeInHierarchy);
  // The children depend on this flag, so if it has not changed, theirs have not either and the
  // descent can stop. Switching on an object under an inactive parent therefore affects no
  // component.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (GameObject* child : children) child->SpreadActive(affected);
}

// Reaches running components only. The list is walked in place, so a callback that added or
// removed a component of this object would upset the loop.
void GameObject::Notify(void (Component::*callback)()) {
  for (const auto& component : components)
    if (component->running) (*component.*callback)();
}

GameObject& GameObject::Root() { return parent ? parent->Root() : *this; }

bool GameObject::IsUnder(const GameObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void GameObject::SetParent(GameObject* value, bool keepWorldPose) {
  if (value == parent || dying) return;
  // IsUnder is also true for the object itself, so this refuses an object as its own parent as
  // well as a longer cycle.
  if (value && (value->IsUnder(*this) || value->dying)) {
    Log::Error("\"{}\" cannot be put under \"{}\".", name, value->name);
    return;
  }
  // The world pose depends on the old parent, so it must be read before Unlink.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  // The root carries this flag for its tree. A child that becomes a root takes it over from its
  // former root, so this too must come before Unlink; under a new parent it is cleared, and that
  // tree's root decides.
  persistent = Root().persistent && !value;
  Unlink();
  Link(value);
  InvalidatePose();
  if (keepWorldPose) {
    SetPose(position, rotation);
    const Vec3 above = value ? value->WorldScale() : kOne;
    // A world scale of 2 under a parent scaled by 4 needs a local scale of 0.5. A parent flattened
    // to 0 on some axis allows no such division, so the local scale then stays as it was.
    if (above.x * above.y * above.z != 0) SetLocalScale(scale / above);
  }
  Visit([](GameObject& each) { each.Notify(&Component::OnHierarchyChanged); });
  RefreshActive();
}

void GameObject::Link(GameObject* newParent) {
  parent = newParent;
  (parent ? parent->children : Shared<Hierarchy>().roots).push_back(this);
  // `placedChildren` counts the children whose pose is not stale. Unlink subtracts under the same
  // test, so the two must change together.
  if (parent && !poseStale) ++parent->placedChildren;
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void GameObject::Unlink() {
  std::erase(parent ? parent->children : Shared<Hierarchy>().roots, this);
  if (parent && !poseStale) --parent->placedChildren;
  // The parent is cleared before the former one is told, so its components find this object
  // already detached.
  if (GameObject* former = std::exchange(parent, nullptr)) former->Notify(&Component::OnChildrenChanged);
}

int GameObject::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::find(parent->children.begin(), parent->children.end(), this) - parent->children.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent) return;
  std::erase(parent->children, this);
  // This object is already out of the list, so the index counts among its siblings: with three
  // children, anything above 2 puts it last.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
  parent->Notify(&Component::OnChildrenChanged);
}

// Each part of the path names one level: "Body/Arm" looks for "Arm" under the first child called
// "Body". A second "Body" is not tried if that fails. Inactive children are found too.
GameObject* GameObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (GameObject* child : children)
    if (child->name == path.substr(0, slash))
      return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
  return nullptr;
}

// Searches depth first, starting with this object itself, and includes inactive objects.
GameObject* GameObject::FindDescendant(std::string_view wanted) {
  if (name == wanted) return this;
  for (GameObject* child : children)
    if (GameObject* found = child->FindDescendant(wanted)) return found;
  return nullptr;
}

void GameObject::Adopt(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.object = this;
  components.push_back(std::move(component));
  ++componentChanges;
  if (added.hearsPose) ++poseListeners;
  // On a dying object the component is destroyed without having woken, so it gets neither Awake
  // nor OnDestroy. Otherwise Awake may run right here, which is why the object pointer and the
  // list are set first.
  if (dying)
    DestroyNow(added);
  else
    added.Reconcile();
}

// The component must belong to this object, since the place found is used as it stands. Ownership
// passes to the caller, and the counters that Adopt raised for pose listeners are lowered to
// match.
std::unique_ptr<Component> GameObject::Release(Component& component) {
  const auto place =
      std::find_if(components.begin(), components.end(), [&](const auto& each) { return each.get() == &component; });
  std::unique_ptr<Component> released = std::move(*place);
  if (component.hearsPose) --poseListeners;
  components.erase(place);
  ++componentChanges;
  return released;
}

namespace {

std::vector<GameObject*> ActiveObjectsWhere(const std::function<bool(const GameObject&)>& matches) {
  std::vector<GameObject*> found;
  for (GameObject* root : GameObject::ActiveRoots())
    root->Visit([&](GameObject& each) {
      if (matches(each)) found.push_back(&each);
    });
  return found;
}

GameObject* FirstOrNone(const std::vector<GameObject*>& objects) { return objects.empty() ? nullptr : objects.front(); }

}  // namespace

std::vector<GameObject*> GameObject::ActiveRoots() {
  // Works on a copy, so that dropping the inactive roots leaves the hierarchy's own list alone.
  std::vector<GameObject*> roots = Shared<Hierarchy>().roots;
  std::erase_if(roots, [](const GameObject* root) { return !root->activeInHierarchy; });
  return roots;
}

GameObject* GameObject::Find(std::string_view wanted) {
  return FirstOrNone(ActiveObjectsWhere([&](const GameObject& each) { return each.name == wanted; }));
}

GameObject* GameObject::FindWithTag(std::string_view wanted) { return FirstOrNone(FindAllWithTag(wanted)); }

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view wanted) {
  return ActiveObjectsWhere([&](const GameObject& each) { return each.tag == wanted; });
}

void Destroy(GameObject& object, float delay) { Shared<Hierarchy>().Doom(object, delay); }

void GameObject::WarnOfDestruction() {
  // Listeners are gathered before any is called, because they may move children during the calls.
  // They are held by handle, so one that an earlier listener destroyed is skipped.
  std::vector<Ref<Component>> listeners;
  Visit(
      [&](GameObject& each) {
        for (const auto& component : each.components)
          if (component->hearsDestroying && component->hasAwoken) listeners.emplace_back(*component);
      },
      Inactive::Include);
  for (const Ref<Component>& listener : listeners)
    if (listener) listener->OnDestroying();
}

// All are disabled before any is told of its destruction, and handles hold until the last has been told. Before
// that, while all is whole, some may move children out of harm's way.
void DestroyNow(GameObject& object) {
  if (object.dying) return;
  object.WarnOfDestruction();
  // A listener may have destroyed this same object, and then nothing is left to do.
  if (object.dying) return;
  std::vector<Component*> components;
  object.Visit(
      [&](GameObject& each) {
        // Parts that were already dying are passed over, because the call that marked them has
        // collected their components.
        if (!std::exchange(each.dying, true)) each.Collect(components);
      },
      Inactive::Include);
  Shared<Hierarchy>().Dismantle(object, components);
}

// Persistence is kept on the root, so passing a child keeps its whole tree.
void KeepAcrossScenes(GameObject& object) { Hierarchy::MakePersistent(object.Root()); }

}  // namespace carbox
