#pragma once

#include "content/cars/car_models.h"
#include "engine/ui/node.h"

namespace carbox::content {

/// The sounds, materials and layer rules of crashes.
void RegisterDamage();

/// Lets the glass of a body or part break, and its panels come off.
void RigBreakables(const CarPieces& pieces);
/// Gives a body its damage model, an engine that can be wrecked, and crash effects. It comes after the tuning.
void RigDamage(GameObject& root, const CarBodyModel& body);

/// The HUD's silhouette of the car, with the repair button under it.
ui::Node HealthPane();

}  // namespace carbox::content
