/*
 * Switches scenery between its day and night looks. The base class compares its own state with the
 * sky controller's flag on each Update and calls Reflash after a random delay; the derived classes
 * put their change into Reflash.
 */
#include "world/environment/day_night.h"

#include <optional>

#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "world/environment/material_effects.h"
#include "world/environment/sky_controller.h"

namespace carbox {
namespace {

/// None in a scene without a sky controller.
std::optional<bool> SceneIsNight() {
  // The game's sky controller takes precedence over the menu's.
  if (SkyController::Exists()) return SkyController::IsNight;
  if (MenuSkyController::Exists()) return MenuSkyController::IsNight;
  return std::nullopt;
}

}  // namespace

void SkyDayNightChangeBase::Start() {
  // Without a sky controller the preset state stays. The first look is applied without delay.
  isNight = SceneIsNight().value_or(isNight);
  Reflash();
}

void SkyDayNightChangeBase::Update() {
  if (SceneIsNight().value_or(isNight) == isNight) return;
  // Flipped before the delay, so that the next Update doesn't schedule again. Reflash reads the
  // state when it runs, so a late call still applies the newest one.
  isNight = !isNight;
  Invoke(Random::Global().Range(delayMinTime, delayMaxTime), [this] { Reflash(); });
}

// Where a sky controller exists, the next Update sees the difference and schedules the way back.
void SkyDayNightChangeBase::ChangeNight() {
  isNight = !isNight;
  Reflash();
}

void SkyDayNightChangeMaterial::Reflash() {
  if (auto* meshRenderer = Object().Get<MeshRenderer>())
    meshRenderer->SetMaterials(isNight ? nightMaterials : dayMaterials);
}

void SkyDayNightChangeMaterial::CopyMaterials() {
  if (auto* meshRenderer = Object().Get<MeshRenderer>())
    dayMaterials = nightMaterials = meshRenderer->SharedMaterials();
}

void SkyDayNightChangeMaterial::AddColorScript() { Object().Add<MaterialEmissionColorChange>(); }

void SkyDayNightChangeMaterialChangeSameColor::Start() {
  const auto* sets = Object().Get<SkyDayNightChangeMaterial>();
  if (!sets) return;
  for (size_t i = 0; i < std::min(sets->dayMaterials.size(), sets->nightMaterials.size()); ++i) {
    const MaterialPtr &day = sets->dayMaterials[i], &night = sets->nightMaterials[i];
    // This changes the material itself, so everything that shares it takes the colour.
    if (day && night && day != night) night->SetMainColor(day->MainColor());
  }
}

void SkyDayNightMaterialEmission::Reflash() {
  for (const MaterialPtr& material : materials) {
    if (material) material->SetKeyword("_EMISSION", isNight);
  }
}

void SkyDayNightShowObject::Reflash() {
  for (const Ref<GameObject>& shown : showObjects) {
    // With `isNightShow` false, the two are equal by day, so the object shows then.
    if (shown) shown->SetActive(isNightShow == isNight);
  }
}

}  // namespace carbox
