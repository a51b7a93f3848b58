#pragma once

#include "content/cars/car_models.h"

namespace carbox::content {

/// Registers the rigged body and parts of every model, and its finished factory car as "Cars/ID".
void RegisterCarTemplates();

std::string CarBodyPath(std::string_view carId);
std::string CarPartPath(std::string_view carId, const CarPartInfo& part);

/// Builds a body that can be assembled, tuned and driven, with nobody at the wheel.
CarBodyModel RigCarBody(GameObject& root, const std::string& carId);

}  // namespace carbox::content
