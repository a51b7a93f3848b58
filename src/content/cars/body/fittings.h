#pragma once

#include "content/cars/body/shell.h"

/// What is under the skin of a car, and bolted to it.
namespace carbox::content {

/// The right half of floor, bulkheads, engine bay, boot and crash beams: what shows when a panel is open or lost.
Piece ChassisHalf(const Shell& shell);
Vec3 EnginePivot(const Shell& shell);
/// Modelled around its pivot.
Piece Engine(const Shell& shell);
/// The trim inside a right door, and the mirror on a front one.
Piece DoorFittings(const Shell& shell, PanelId door);
Piece Wipers(const Shell& shell);

/// Where a licence plate goes: facing out of the nose when `outward` is 1, of the tail when it is -1.
Vec3 PlatePosition(const Shell& shell, float outward);
Piece LicencePlate(const Shell& shell, float outward);
/// The outline of the body around one end at a height, from the middle to the wheel arch, pushed out by `proud`.
Path EndLine(const Shell& shell, float outward, float y, float proud);
/// The right half of a classic car's bright bumper.
Piece ChromeBumper(const Shell& shell, float outward);

}  // namespace carbox::content
