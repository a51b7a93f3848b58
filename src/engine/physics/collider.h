#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/geometry/mesh_data.h"

namespace carbox {

class Rigidbody;
namespace physics {
class Fixture;
struct Shape;
}  // namespace physics

/// How a surface rubs and bounces. Two surfaces that touch take the mean of their values.
struct PhysicsMaterial {
  float friction = 0.6f;
  float bounciness = 0;
};

/// A shape that things bump into. It joins the nearest Rigidbody on or above its object; without one it is scenery,
/// which costs nothing while it stays where it is. It inherits its object's scale and layer.
class Collider : public Component {
 public:
  ~Collider() override;

  /// A trigger stops nothing, and tells TriggerListeners what is inside it.
  bool IsTrigger() const { return trigger; }
  Collider& SetTrigger(bool value = true);
  const PhysicsMaterial& Surface() const { return surface; }
  Collider& SetSurface(PhysicsMaterial value);

  /// None for scenery.
  Rigidbody* AttachedBody() const;
  Bounds WorldBounds() const;
  /// `point` itself when it is inside. A concave mesh answers for its bounds.
  Vec3 ClosestPoint(Vec3 point) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnPoseChanged() override;
  void OnHierarchyChanged() override;

 protected:
  Collider();
  void Reshape();

 private:
  friend class Physics;
  friend class physics::Fixture;
  virtual physics::Shape MakeShape(Vec3 scale) const = 0;

  bool trigger = false;
  PhysicsMaterial surface;
  std::vector<ObjectId> ignored;
  std::unique_ptr<physics::Fixture> fixture;  ///< only while enabled
};

/// `object.Add<BoxCollider>(Vec3(2, 1, 4), Vec3(0, 0.5f, 0)).SetTrigger()`
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 boxSize = kOne, Vec3 boxCenter = kZero) : size(boxSize), center(boxCenter) {}

  Vec3 Size() const { return size; }
  Vec3 Center() const { return center; }
  void SetSize(Vec3 value);
  void SetCenter(Vec3 value);

 private:
  physics::Shape MakeShape(Vec3 scale) const override;

  Vec3 size, center;
};

/// Takes the largest of its object's scales.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = kZero)
      : radius(sphereRadius), center(sphereCenter) {}

  float Radius() const { return radius; }
  Vec3 Center() const { return center; }
  void SetRadius(float value);

 private:
  physics::Shape MakeShape(Vec3 scale) const override;

  float radius;
  Vec3 center;
};

/// A pill whose `height` includes its round ends.
class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2, Vec3 capsuleCenter = kZero,
                           Axis along = Axis::Y)
      : radius(capsuleRadius), height(capsuleHeight), center(capsuleCenter), axis(along) {}

  float Radius() const { return radius; }
  float Height() const { return height; }
  Vec3 Center() const { return center; }

 private:
  physics::Shape MakeShape(Vec3 scale) const override;

  float radius, height;
  Vec3 center;
  Axis axis;
};

/// The triangles of a mesh, or the hull around its positions. On a Rigidbody or as a trigger it is always the hull.
/// Rays meet triangles only from their front.
class MeshCollider : public Collider {
 public:
  enum class Form { Triangles, Convex };

  explicit MeshCollider(std::shared_ptr<const MeshData> meshData = nullptr, Form meshForm = Form::Triangles)
      : mesh(std::move(meshData)), form(meshForm) {}

  const std::shared_ptr<const MeshData>& SharedMesh() const { return mesh; }
  /// Always rebuilds the shape, so set a mesh again after changing it.
  void SetSharedMesh(std::shared_ptr<const MeshData> value);
  bool IsConvex() const { return form == Form::Convex; }

 private:
  physics::Shape MakeShape(Vec3 scale) const override;

  std::shared_ptr<const MeshData> mesh;
  Form form;
};

}  // namespace carbox
