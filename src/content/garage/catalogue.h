#pragma once

#include "vehicle/catalogue/car_data.h"
#include "vehicle/catalogue/car_refit_data.h"

// The game's catalogue, from assets/catalogue/ and the car models. It is read once a run, when first asked for.
namespace carbox::content {

/// Provides the Database of parts, blueprints and paint among the resources.
void RegisterCatalogue();

/// In shop order.
const Assets<CarData>& CatalogueCars();
const Assets<CarRefitData>& RefitParts();
ModificationRuntimeData FactoryTuning(std::string_view carId);
/// The `ID` of a car's factory blueprint.
std::string BlueprintId(std::string_view carId);

}  // namespace carbox::content
