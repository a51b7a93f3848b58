/*
 * Tracks the engine's health and, after each change, passes it on to the smoke and to the car's
 * controller, so both follow hits and repairs.
 */
#include "vehicle/damage/vehicle_engine.h"

#include "engine/driving/vehicle_controller.h"
#include "engine/render/mesh_renderer.h"

namespace carbox {
namespace {

constexpr float kSmokesBelow = 0.3f;

}  // namespace

void VehicleEngine::Awake() {
  Repair();
  // Gathered once, so meshes added below the engine later don't count as engine meshes.
  for (MeshRenderer* mesh : Object().GetAllInChildren<MeshRenderer>()) meshFilters.push_back(mesh);
}

bool VehicleEngine::IsEngineMesh(const MeshRenderer& mesh) const {
  return std::count(meshFilters.begin(), meshFilters.end(), &mesh) > 0;
}

void VehicleEngine::HitDamage(float damage) {
  currentHealth -= damage;
  ReflashStage();
}

void VehicleEngine::Repair() {
  currentHealth = maxHealth;
  ReflashStage();
}

void VehicleEngine::ReflashStage() {
  // The share of maxHealth decides: 0.5 left of 2 is 0.25, which smokes.
  if (smakeObj) smakeObj->SetActive(healthPer() < kSmokesBelow);
  if (auto* car = Object().GetInParent<VehicleController>()) car->engineHealth = healthPer();
}

}  // namespace carbox
