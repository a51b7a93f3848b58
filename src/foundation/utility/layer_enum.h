#pragma once

#include <initializer_list>

#include "engine/core/game_object.h"

/// The game's physics and rendering layers: `object.SetLayer(LayerEnum::DrivenCar)`.
namespace carbox::LayerEnum {

enum ELayer : int {
  Default = 0,
  TransparentFX = 1,
  IgnoreRaycast = 2,
  EMPTY3 = 3,
  Water = 4,
  UI = 5,
  DummyCage = 6,  ///< what holds crash-test dummies in their car's cabin; it meets dummies alone
  Mirrored = 7,   ///< what a polished floor reflects, drawn by a camera of its own
  PostProcessing = 8,
  DrivenCar = 9,
  Road = 10,
  Minimap = 11,
  A = 12,
  B = 13,
  C = 14,
  TrafficCar = 15,
  Item = 16,
  people = 17,
  car = 18,
  semaphore = 19,
  player = 20,
  AirWall = 21,
  PlayerTrigger = 22,
  Ragdoll = 23,         ///< crash-test dummies
  DetachablePart = 24,  ///< loose car parts and wheels
  // 25 belongs to the decal painter.
  Decal = 26,
  Vehicles = 27,  ///< rigging tools only
  Raycast = 29,   ///< the tap targets of doors and bonnets
};

constexpr LayerMask Bit(int layer) { return LayerBit(layer); }
constexpr LayerMask Bits(std::initializer_list<int> layers) {
  LayerMask mask = 0;
  for (const int layer : layers) mask |= Bit(layer);
  return mask;
}

}  // namespace carbox::LayerEnum
