/*
 * Holds the world's objects by id and takes them out in stages. Doom queues a request,
 * DestroyDoomed carries out those that are due, Dismantle runs the last callbacks and expires the
 * whole subtree, and the memory waits in the graveyard until that is emptied. Roots built for the
 * next scene wait in a list of their own, to be woken or discarded together.
 */
#include "engine/core/hierarchy.h"

#include "engine/core/time.h"

namespace carbox {

GameObject& Hierarchy::Own(std::unique_ptr<GameObject> object) {
  const ObjectId id = object->Id();
  return *(objects[id] = std::move(object));
}

void Hierarchy::Doom(GameObject& object, float delay) {
  // No delay is stored as time 0, which is due at once; a delay of 2 at time 10 is stored as 12.
  doomedObjects.push_back({object, delay > 0 ? Time::Now() + delay : 0});
}

void Hierarchy::Dismantle(GameObject& object, const std::vector<Component*>& components) {
  for (Component* component : components) component->BeginDying();
  for (Component* component : components) component->FinishDying();

  object.Unlink();
  ++GameObject::componentChanges;
  object.Visit(
      [&](GameObject& each) {
        for (const auto& component : each.components) {
          component->life = Component::Life::Dying;
          component->Expire();
        }
        each.activeInHierarchy = false;
        each.dying = true;
        each.Expire();
        // Visit goes on to read this object's children after the call, so ownership moves to the
        // graveyard instead of ending here.
        if (auto owned = objects.extract(each.Id())) Bury(std::move(owned.mapped()));
      },
      Inactive::Include);
}

void Hierarchy::DestroyDoomed() {
  // A last callback may doom something else, which goes in the same frame.
  for (bool again = true; again;) {
    again = !doomedComponents.empty();
    // Taking the list out first lets callbacks queue more without disturbing this loop.
    for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
      if (component) DestroyNow(*component);
    for (const Doomed& doomed : std::exchange(doomedObjects, {})) {
      if (!doomed.object) continue;
      if (doomed.time > Time::Now()) {
        // Does not set `again`, or a delayed object would keep the outer loop turning.
        doomedObjects.push_back(doomed);
      } else {
        DestroyNow(*doomed.object);
        again = true;
      }
    }
  }
  while (!graveyard.empty()) std::exchange(graveyard, {});
}

void Hierarchy::BuildNextScene(const Action& build) {
  buildingNextScene = true;
  build();
  buildingNextScene = false;
}

bool Hierarchy::HoldForNextScene(GameObject& object) {
  if (!buildingNextScene || object.parent) return false;
  nextScene.push_back(object);
  return true;
}

void Hierarchy::WakeNextScene() {
  // The whole scene is there before the first creation callback, which may search it.
  std::vector<Component*> components;
  const auto waking = std::exchange(nextScene, {});
  for (const Ref<GameObject>& root : waking) {
    if (!root) continue;
    root->underConstruction = false;
    root->SpreadActive(components);
  }
  for (Component* component : components) component->Reconcile();
}

void Hierarchy::DiscardNextScene() {
  for (const Ref<GameObject>& root : std::exchange(nextScene, {}))
    if (root) DestroyNow(*root);
}

void Hierarchy::DestroyScene() {
  // Sparing roots under construction lets a sleeping next scene survive the end of the old one.
  DestroyRootsWhere([](const GameObject& root) { return !root.persistent && !root.underConstruction; });
}

void Hierarchy::DestroyEverything() {
  DestroyScene();
  DestroyRootsWhere([](const GameObject&) { return true; });
}

void Hierarchy::DestroyRootsWhere(bool (*matches)(const GameObject&)) {
  // Last callbacks may create objects; those go too.
  for (bool again = true; again;) {
    again = false;
    for (GameObject* root : std::vector(roots)) {
      // The copied list may still name roots that an earlier callback destroyed; `dying` skips
      // them.
      if (root->parent || root->dying || !matches(*root)) continue;
      DestroyNow(*root);
      again = true;
    }
  }
  DestroyDoomed();
}

}  // namespace carbox
