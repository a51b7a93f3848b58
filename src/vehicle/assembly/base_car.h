#pragma once

#include <map>

#include "vehicle/assembly/material_controller.h"
#include "vehicle/blueprint/blueprint_data.h"

namespace carbox {

class BoxCollider;
class MeshCollider;
namespace net {
class NetworkView;
}
class Rigidbody;
class VehicleController;
class WheelReference;

/// Where a part is mounted on a body.
class ItemSlot : public Component {
 public:
  int slotId = 0;
};

struct AxeData {
  Ref<GameObject> axeRoot;
  std::vector<Ref<WheelReference>> wheelReferences;  ///< the hubs, tyres and calipers now under `axeRoot`
};

/// The root of a car: a body, and what ItemCombineFactory has mounted on it.
class BaseCar : public Component {
 public:
  using Slots = std::map<int, Ref<ItemSlot>>;

  Ref<VehicleController> controller;
  Ref<Rigidbody> rb;
  std::vector<AxeData> axeDatas;
  MaterialController materialController;
  Ref<net::NetworkView> networkView;
  bool isInit = false;   ///< whether it has been assembled
  std::string ConfigId;  ///< a body's template names its own factory blueprint
  std::string SaveSlotId;
  Slots SlotMap;
  std::optional<BlueprintCombineData> OptionalCombineData;  ///< when set, the paint comes from this, not from the store

  void Awake() override;
  void OnEnable() override;

  /// The last step of the assembly: paints the car and sets up its colliders.
  void Init(std::string configId, std::string slotId, Slots slotMap);
  /// None when the body has no such slot.
  ItemSlot* GetSlot(int id) const;
  /// Whether this is the copy of another player's car.
  bool IsRemoteCopy() const;

  std::shared_ptr<carbox::BlueprintConfigData> BlueprintConfigData() const;
  /// Read afresh from the store.
  carbox::BlueprintRuntimeData BlueprintRuntimeData() const;

  void SetPhysicsEnable(bool value);
  /// Chooses between the true shape and the one enclosing box.
  void SetMeshColliderEnabled(bool value);
  /// Of every part but the cage in the cabin that holds the crash-test dummies, which keeps a layer of its own.
  void SetLayer(int layer);

  void FindAllWheelReferences();
  void SetTireThickness(int axe, float value);
  float GetTireThickness(int axe) const;

 private:
  std::vector<Ref<MeshCollider>> meshColliders;
  Ref<BoxCollider> boxCollider;
};

}  // namespace carbox
