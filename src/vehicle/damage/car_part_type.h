#pragma once

#include "engine/core/component.h"

namespace carbox {

/// The areas of a car that have a health of their own.
enum class CarPartType { Body, Motor, CarFont, LeftDoor, RightDoor, LFWheel, RFWheel, LRWheel, RRWheel };

/// Labels a piece of a model with its area, for whoever rigs it.
class CarPartMark : public Component {
 public:
  CarPartType partType = CarPartType::Body;
};

}  // namespace carbox
