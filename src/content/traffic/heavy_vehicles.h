#pragma once

#include "content/cars/traffic_models.h"

namespace carbox::content {

/// A bus or a lorry for traffic, of boxes in vertex colours with working lamps, in the form of a traffic car's model.
TrafficCarModel BuildHeavyVehicle(GameObject& root, bool bus, Color paint);
/// The trailers and loads that lorries pull and carry.
void RegisterTrailers();

}  // namespace carbox::content
