#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/rotation.h"

namespace carbox {

/// A set of the 32 layers, one bit each.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << (layer & 31); }

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A thing in the scene: a name, a pose under its parent, and the components that make it do something.
///
/// The world owns every object. Keep one in a Ref; a pointer or reference is good only until the frame ends.
class GameObject final : public Tracked {
 public:
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  /// Creates an object, lets `build` fill it, and only then wakes its components.
  static GameObject& Build(std::string name, GameObject* parent, const std::function<void(GameObject&)>& build);
  GameObject& AddChild(std::string childName, Vec3 position = kZero, Quat rotation = kIdentity);
  ~GameObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  /// A new child starts on its parent's layer.
  int Layer() const { return layer; }
  void SetLayer(int value);
  void SetLayerRecursively(int value);

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  // ---- Hierarchy

  GameObject* Parent() const { return parent; }
  GameObject& Root();
  /// None makes this a root. Without `keepWorldPose` it keeps its local pose instead.
  void SetParent(GameObject* value, bool keepWorldPose = true);
  /// True for `ancestor` itself too.
  bool IsUnder(const GameObject& ancestor) const;
  /// A live view: copy it before adding, reparenting or destroying children at once.
  std::span<GameObject* const> Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// None when out of range.
  GameObject* Child(int index) const { return index >= 0 && index < ChildCount() ? children[index] : nullptr; }
  int SiblingIndex() const;
  /// Clamps `index`.
  void SetSiblingIndex(int index);
  /// The child at a path such as "Body/Door", active or not.
  GameObject* FindChild(std::string_view path) const;
  /// The first object of that name, depth-first from this one, active or not.
  GameObject* FindDescendant(std::string_view wanted);

  /// Calls `visit` with this object and all under it, depth-first. It must not change the hierarchy.
  void Visit(auto&& visit, Inactive inactive = Inactive::Skip) {
    visit(*this);
    for (GameObject* child : children)
      if (child->activeSelf || inactive == Inactive::Include) child->Visit(visit, inactive);
  }

  // ---- Pose; in world space unless named local

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Vec3 LocalEulerAngles() const { return carbox::EulerAngles(localRotation); }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalScale(Vec3 value);
  void SetLocalEulerAngles(Vec3 value) { SetLocalRotation(Euler(value)); }

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const { return Placed().worldRotation; }
  /// The product of the scales above; exact unless a rotated child sits under a stretched parent.
  Vec3 WorldScale() const { return Placed().worldScale; }
  Vec3 EulerAngles() const { return carbox::EulerAngles(Rotation()); }
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetPose(Vec3 position, Quat rotation);
  void SetEulerAngles(Vec3 value) { SetRotation(Euler(value)); }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void LookAt(Vec3 target, Vec3 up = kUp);
  /// Turns about its own axes.
  void Rotate(Vec3 angles) { SetLocalRotation(localRotation * Euler(angles)); }
  void RotateAround(Vec3 point, Vec3 axis, float angle);

  const Mat4& LocalToWorld() const { return Placed().localToWorld; }
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const { return carbox::TransformPoint(LocalToWorld(), local); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// Directions ignore position and scale.
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }
  /// Changes whenever the world pose has, so that what is derived from it can be cached.
  uint32_t PoseVersion() const { return Placed().poseVersion; }

  // ---- Components. A search's `T` may be a base class or a mixed-in interface.

  /// On an active object the component wakes inside this call; inside a template or scene builder, when that is done.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return Attach(std::make_unique<T>(std::forward<Args>(args)...));
  }
  /// Lets `setUp` fill the component's fields before it wakes. It has no object yet.
  template <class T>
  T& AddWith(auto&& setUp) {
    auto component = std::make_unique<T>();
    setUp(*component);
    return Attach(std::move(component));
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components)
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }
  /// Depth-first, this object included.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* own = Get<T>()) return own;
    for (const GameObject* child : children)
      if (child->activeSelf || inactive == Inactive::Include)
        if (T* found = child->GetInChildren<T>(inactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    Visit([&](GameObject& each) { each.Collect(found); }, inactive);
    return found;
  }
  /// On this object or the nearest ancestor that has one.
  template <class T>
  T* GetInParent() const {
    for (const GameObject* each = this; each; each = each->parent)
      if (T* found = each->Get<T>()) return found;
    return nullptr;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  // ---- Searches of the whole scene's active objects. They are slow: keep the result.

  static std::vector<GameObject*> ActiveRoots();
  /// Counts every component added to or taken from any object, and every object taken apart, so that a list of
  /// components that was found once can tell when it may be out of date.
  static uint64_t ComponentChanges() { return componentChanges; }
  static GameObject* Find(std::string_view wanted);
  static GameObject* FindWithTag(std::string_view wanted);
  static std::vector<GameObject*> FindAllWithTag(std::string_view wanted);
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (GameObject* root : ActiveRoots()) root->Visit([&](GameObject& each) { each.Collect(found); });
    return found;
  }
  template <class T>
  static T* FindFirst() {
    for (GameObject* root : ActiveRoots())
      if (T* found = root->GetInChildren<T>()) return found;
    return nullptr;
  }

 private:
  friend class Hierarchy;
  friend void DestroyNow(Component&);
  friend void DestroyNow(GameObject&);

  explicit GameObject(std::string objectName);

  template <class T>
  T& Attach(std::unique_ptr<T> component) {
    // A callback that T merely inherits still has Component's type, and is left out of the frame's lists.
    using Inherited = void (Component::*)();
    T& added = *component;
    static_cast<Component&>(added).ticks = {!requires {{&T::FixedUpdate} -> std::same_as<Inherited>;
  }
  , !requires {
    { &T::Update } -> std::same_as<Inherited>;
  }
  , !requires {
    { &T::LateUpdate } -> std::same_as<Inherited>;
  }
};
// Poses change many times a frame, and most components would only hear of it to do nothing.
static_cast<Component&>(added).hearsPose = !requires {
  { &T::OnPoseChanged } -> std::same_as<Inherited>;
};
static_cast<Component&>(added).hearsDestroying = !requires {
  { &T::OnDestroying } -> std::same_as<Inherited>;
};
Adopt(std::move(component));
return added;
}  // namespace carbox
template <class T>
void Collect(std::vector<T*>& found) const {
  for (const auto& component : components)
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
}
void Adopt(std::unique_ptr<Component> component);
std::unique_ptr<Component> Release(Component& component);
/// Sends OnDestroying through the hierarchy below, itself included.
void WarnOfDestruction();

void Link(GameObject* newParent);
void Unlink();
void RefreshActive();
void SpreadActive(std::vector<Component*>& affected);
void Notify(void (Component::*callback)());

const GameObject& Placed() const {
  if (poseStale) Place();
  return *this;
}
void Place() const;
void InvalidatePose();

std::string name, tag;
int layer = 0;
bool activeSelf = true;
bool activeInHierarchy = false;
bool underConstruction = false;  ///< keeps the object inactive while a builder fills it
bool persistent = false;
bool dying = false;
GameObject* parent = nullptr;
std::vector<GameObject*> children;
std::vector<std::unique_ptr<Component>> components;
inline static uint64_t componentChanges = 0;
int poseListeners = 0;  ///< components that hear of pose changes

Vec3 localPosition, localScale = kOne;
Quat localRotation;
mutable bool poseStale = true;   ///< when set, it is set on all descendants too
mutable int placedChildren = 0;  ///< how many children have poses that are not stale
mutable uint32_t poseVersion = 0;
mutable Mat4 localToWorld;
mutable Quat worldRotation;
mutable Vec3 worldScale;
}
;

/// Removes an object and all under it at the end of the frame, `delay` seconds of scaled time from now.
void Destroy(GameObject& object, float delay = 0);
void DestroyNow(GameObject& object);
/// Lets the root of `object` outlive scene loads.
void KeepAcrossScenes(GameObject& object);

}  // namespace carbox
