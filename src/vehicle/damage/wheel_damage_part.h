#pragma once

#include "engine/core/game_object.h"

namespace carbox {

class MeshRenderer;
class WheelCollider;

/// On a wheel collider's object: breaks the wheel off once it has been pushed too far. It is disabled while it is off.
class WheelDamagePart : public Component {
 public:
  float detachDistance = 0.3f;

  float health() const;
  void CheckUpdate();
  /// Leaves loose copies of the wheel's meshes in the world, which stay after Reattach.
  void Detach();
  void Reattach();

  void Awake() override;
  void Start() override { startPos = Object().LocalPosition(); }
  void Update() override;

 private:
  void DropCopyOf(const MeshRenderer& mesh, std::vector<GameObject*>& dropped) const;

  Vec3 startPos;
  Ref<WheelCollider> wheelCollider;
};

}  // namespace carbox
