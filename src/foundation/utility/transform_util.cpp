/*
 * Works on the object tree: builds paths, finds, adds, resets and removes objects, and converts
 * rotations between parent and world space. TransformUtil leans on TransformExtension for child
 * lists and resets. Nothing is stored between calls, so the tree itself is the only state.
 */
#include "foundation/utility/transform_util.h"

namespace carbox {

std::string TransformUtil::GetObjectPath(const GameObject& transform) {
  // The recursion climbs until an object has no parent; that one gives its bare name, so a path
  // has no leading slash.
  return transform.Parent() ? GetObjectPath(*transform.Parent()) + "/" + transform.Name() : transform.Name();
}

void TransformUtil::RemoveAllChildren(GameObject& parent) {
  // GetChilds returns a copy of the list, so the loop does not depend on the parent's own list
  // while children are destroyed.
  for (GameObject* child : TransformExtension::GetChilds(parent)) DestroyNow(*child);
}

GameObject* TransformUtil::FindTransformRecursive(GameObject& transform, std::string_view childName) {
  return transform.FindDescendant(childName);
}

void TransformUtil::FindTransformsRecursive(GameObject& transform, std::string_view childName,
                                            std::vector<GameObject*>& children) {
  // The starting object is tested too, and a parent is added before its descendants. Matches are
  // appended; what the vector already holds stays.
  if (transform.Name() == childName) children.push_back(&transform);
  for (GameObject* child : transform.Children()) FindTransformsRecursive(*child, childName, children);
}

GameObject& TransformUtil::CreateChild(GameObject& parent, const std::string& childName) {
  GameObject* existing = parent.FindChild(childName);
  return existing ? *existing : parent.AddChild(childName);
}

void TransformUtil::MakeChild(GameObject* parent, GameObject* child, bool resetLocalTransform) {
  if (!child) return;
  child->SetParent(parent);
  // The reset must follow SetParent, because local values are relative to the new parent. It
  // resets the scale as well.
  if (resetLocalTransform) ResetLocalTransform(child);
}

void TransformUtil::ResetLocalTransform(GameObject* transform) {
  if (transform) TransformExtension::Reset(*transform, true);
}

void TransformUtil::UnparentAndDestroy(GameObject& transform) {
  // Unparenting first takes the object out of its old parent's children without waiting for the
  // destruction.
  transform.SetParent(nullptr);
  Destroy(transform);
}

Quat TransformExtension::LocalRotationToWorldRotation(const GameObject& trans, Quat rotation) {
  // Only the parent's rotation counts, not the object's own. Under a parent turned 90° about Y, a
  // local 30° about Y becomes 120° in the world.
  return trans.Parent() ? trans.Parent()->Rotation() * rotation : rotation;
}

Quat TransformExtension::WorldRotationToLocalRotation(const GameObject& trans, Quat rotation) {
  // The inverse goes on the left to cancel the parent's turn: 120° in the world under a parent at
  // 90° gives 30° again.
  return trans.Parent() ? Inverse(trans.Parent()->Rotation()) * rotation : rotation;
}

void TransformExtension::Reset(GameObject& trans, bool resetScale) {
  trans.SetLocalPosition(kZero);
  trans.SetLocalRotation(kIdentity);
  if (resetScale) trans.SetLocalScale(kOne);
}

std::vector<GameObject*> TransformExtension::GetChilds(const GameObject& root) {
  return {root.Children().begin(), root.Children().end()};
}

std::vector<GameObject*> TransformExtension::GetChildsRecursive(GameObject& root) {
  std::vector<GameObject*> found;
  for (GameObject* child : root.Children())
    child->Visit([&](GameObject& each) { found.push_back(&each); }, Inactive::Include);
  return found;
}

GameObject* ObjectExtension::FindChild(const GameObject* anObject, std::string_view aName) {
  if (!anObject || aName.empty()) return nullptr;
  for (int i = anObject->ChildCount() - 1; i >= 0; --i) {
    GameObject* child = anObject->Child(i);
    // Descending before testing the child's own name makes the deeper match win. If the last child
    // B and its own child are both called "X", the inner one is returned. The object passed in
    // first is never tested itself.
    if (GameObject* below = FindChild(child, aName)) return below;
    if (child->Name() == aName) return child;
  }
  return nullptr;
}

}  // namespace carbox
