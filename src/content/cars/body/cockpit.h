#pragma once

#include "content/cars/body/shell.h"

namespace carbox::content {

/// Where the driver's things are, in the car's space. All follow from the seat.
struct CockpitLayout {
  explicit CockpitLayout(const Shell& shell);

  static constexpr float kWheelRadius = 0.165f, kWheelTilt = 20;
  static constexpr float kDialRadius = 0.062f, kDialSpacing = 0.07f, kDialTilt = 14;

  Vec3 hip, eye, steeringWheel, dials, gearKnob, pedals;
  float floor = 0;
  float dashboardTop = 0;
};

/// Dashboard, dials, seats and console.
Piece Interior(const Shell& shell, const CockpitLayout& layout);
/// These three are modelled around their pivots, facing -Z.
Piece SteeringWheel(const CarDescription& car);
Piece Needle();
/// An arrow that points to `side` (-1 or 1), or a dot for 0.
MeshData TellTale(float side);

}  // namespace carbox::content
