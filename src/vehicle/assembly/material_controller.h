#pragma once

#include "engine/core/component.h"
#include "vehicle/blueprint/display_data.h"

namespace carbox {

class BaseCar;
class PaintableTexture;
struct ItemCategory;

/// Gives a car the paint, wrap, colours and decals of its blueprint.
class MaterialController {
 public:
  std::vector<Ref<PaintableTexture>> paintableTextures;

  /// Applies the whole blueprint. The car must stand at the origin, unrotated, until the frame has ended.
  void Init(BaseCar& baseCar);
  /// Paints every paintable surface, those of parts too. Decals stay.
  void SetMaterial(const MaterialDisplayData& materialDisplayData);
  /// Paints one part. Decals and the body's wrap stay.
  void SetItemMaterial(const ItemCategory& category, const MaterialDisplayData& materialDisplayData);

 private:
  Ref<BaseCar> car;
};

}  // namespace carbox
