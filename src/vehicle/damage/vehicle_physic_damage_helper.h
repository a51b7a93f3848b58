#pragma once

#include "engine/physics/collider.h"

namespace carbox {

class VehicleController;
class VehiclePhysicDamage;
namespace rig {
class VehicleDamage;
}

/// Finds what takes part in the damage of the car on its object, and has the tools that prepare a model for it.
class VehiclePhysicDamageHelper : public Component {
 public:
  Ref<rig::VehicleDamage> compareDamage;  ///< a rigged car to check this one against

  VehiclePhysicDamage& VehicleDamage() const;
  VehicleController* CarController() const;

  // ---- The damage model's set-up

  /// Puts all but the dummies on the cars' layer.
  void SetLayer();
  /// Lets the wheels break off.
  void SettingWheel();
  void GetDeformMeshes();
  void GetDeformColliders();
  void GetDisplaceParts();

  // ---- For authoring

  static std::shared_ptr<PhysicsMaterial> carBodyPhysicMaterial();
  /// Removes the objects that CreateMeshCollider made.
  void CleanAllMeshCollider();
  /// Gives every fixed mesh that has no collider a convex one, on a child.
  void CreateMeshCollider();
  /// Gives a car without an engine the stock one.
  void AddEnerge();
  // Each logs the names that one of the two cars lacks: the reference, the reference again, and this one.
  void GetDifferentDeformMeshes() const;
  void GetDifferentDisplaceParts() const;
  void GetDifferentDisplace2Parts() const;
};

}  // namespace carbox
