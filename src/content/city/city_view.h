#pragma once

namespace carbox::content {

/// The dev scene "CityViewScene": the city with a free camera. The arrows turn it, WASD, Q and E move it, Space goes to
/// the next viewpoint, and T opens the time and weather. `--set view=[x,y,z,yaw,pitch]` starts it elsewhere.
void RegisterCityView();

}  // namespace carbox::content
