#pragma once

#include "engine/core/game_object.h"

namespace carbox {

class MeshRenderer;

/// The engine as something that can be wrecked. Blows near the pivots of its meshes wear it down.
class VehicleEngine : public Component {
 public:
  Ref<GameObject> smakeObj;  ///< the smoke; shown below 30%
  float maxHealth = 1;
  float currentHealth = 1;  ///< may go below 0

  float healthPer() const { return currentHealth / maxHealth; }
  bool IsEngineMesh(const MeshRenderer& mesh) const;
  void HitDamage(float damage);
  void Repair();
  void ReflashStage();

  void Awake() override;

 private:
  std::vector<Ref<MeshRenderer>> meshFilters;
};

}  // namespace carbox
