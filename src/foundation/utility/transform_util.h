#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Finding, making and removing children.
namespace TransformUtil {

/// "Root/Child/Leaf"
std::string GetObjectPath(const GameObject& transform);
/// At once, not at the end of the frame.
void RemoveAllChildren(GameObject& parent);
GameObject* FindTransformRecursive(GameObject& transform, std::string_view childName);
void FindTransformsRecursive(GameObject& transform, std::string_view childName, std::vector<GameObject*>& children);
/// The direct child of that name, made if there is none.
GameObject& CreateChild(GameObject& parent, const std::string& childName);
/// Keeps the child's world pose unless asked to reset it. Does nothing for no child.
void MakeChild(GameObject* parent, GameObject* child, bool resetLocalTransform);
void ResetLocalTransform(GameObject* transform);
void UnparentAndDestroy(GameObject& transform);

}  // namespace TransformUtil

/// Rotations between an object's space and the world's, and lists of its descendants.
namespace TransformExtension {

Quat LocalRotationToWorldRotation(const GameObject& trans, Quat rotation);
Quat WorldRotationToLocalRotation(const GameObject& trans, Quat rotation);
void Reset(GameObject& trans, bool resetScale);
std::vector<GameObject*> GetChilds(const GameObject& root);
/// Depth-first, without `root`.
std::vector<GameObject*> GetChildsRecursive(GameObject& root);

}  // namespace TransformExtension

namespace ObjectExtension {

template <class T>
T& AddComponentOnce(GameObject& go) {
  return go.GetOrAdd<T>();
}
/// Searches from the last child to the first, and below a child before the child itself.
GameObject* FindChild(const GameObject* anObject, std::string_view aName);

}  // namespace ObjectExtension
}  // namespace carbox
