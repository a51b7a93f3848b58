#pragma once

#include "content/cars/car_models.h"
#include "engine/ui/sprite.h"

// Catalogue pictures, each rendered from its model when it is first shown.
namespace carbox::content {

ui::Sprite CarPicture(const std::string& carId);
/// `index` is the part's place in its category.
ui::Sprite PartPicture(const std::string& carId, const CarPartInfo& part, size_t index);

}  // namespace carbox::content
