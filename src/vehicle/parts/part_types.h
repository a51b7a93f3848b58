#pragma once

namespace carbox {

/// The areas of a car that have a marker in the showroom, or that open.
enum class FocusPartType {
  Body,
  Roof,
  Trunk,
  Hood,
  BumperFront,
  BumperBack,
  BumperSide,
  WheelFront,
  WheelBack,
  LightFront,
  LightBottom,
  GlassFB,
  GlassDoor,
  Door,
  BodyColor,
  Count
};

enum class DoorOpenType { Normal, Sideslip, Opposite, Scissors, Wing, Butterfly, Count };

}  // namespace carbox
