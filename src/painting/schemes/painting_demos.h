#pragma once

#include "foundation/templates/singleton.h"

// For test scenes, which have no showroom.
namespace carbox {

class BaseCar;

/// Shows the catalogue's first car in its default slot. It takes the car creator's place on the painting manager's
/// object.
class PaintingDemo : public SingletonBehaviour<PaintingDemo> {
 public:
  Ref<BaseCar> currentCar;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { RecreateCar(); }

  void RecreateCar();
};

/// Has the car creator build its debug car.
class PaintingCarDemo : public Component {
 public:
  void Start() override;
};

}  // namespace carbox
