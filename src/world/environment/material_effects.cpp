/*
 * Animates materials each frame: one component tweens an emission colour, the other scrolls a
 * texture.
 */
#include "world/environment/material_effects.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "world/environment/day_night.h"

namespace carbox {

void MaterialEmissionColorChange::GetMaterial() {
  auto* meshRenderer = Object().Get<MeshRenderer>();
  material = meshRenderer ? meshRenderer->OwnMaterial(materialID) : nullptr;
  if (!material) return;
  // The night set gets this material too, so that a switch to night hands the renderer the one
  // being animated.
  if (auto* sets = Object().Get<SkyDayNightChangeMaterial>(); sets && materialID < std::ssize(sets->nightMaterials)) {
    sets->nightMaterials[materialID] = material;
  }
  targetColor = currentColor = material->GetColor("_EmissionColor");
  // Dropping a material that doesn't glow makes Update return at once.
  if (!material->IsKeywordEnabled("_EMISSION")) material = nullptr;
}

void MaterialEmissionColorChange::Update() {
  if (!material || colors.empty()) return;
  if (!colorTweener.IsPlaying()) {
    // The index moves before use, so three colours run 1, 2, 0.
    if (!isRandom) currentID = (currentID + 1) % std::ssize(colors);
    // An intensity of 2 multiplies the colour by 4.
    targetColor = (isRandom ? Random::Global().Pick(colors) : colors[currentID]) * std::exp2(intensity);
    colorTweener =
        tween::Value(*this, currentColor, targetColor, changeTime, [this](Color color) { currentColor = color; })
            .SetEase(Ease::Linear)
            .Unscaled();
  }
  material->SetColor("_EmissionColor", currentColor);
}

void UVMove::Awake() {
  if (auto* meshRenderer = Object().Get<MeshRenderer>()) material = meshRenderer->OwnMaterial();
}

void UVMove::Update() {
  // Scaled by the frame time: a speed of 0.5 moves 0.01 in 0.02 s.
  if (material) material->SetMainTextureOffset(material->MainTextureOffset() + moveSpeed * Time::Delta());
}

}  // namespace carbox
