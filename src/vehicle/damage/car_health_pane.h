#pragma once

#include "engine/core/game_object.h"
#include "vehicle/damage/car_part_type.h"

namespace carbox {

class GameVideoButton;
namespace ui {
class Image;
}

/// The HUD's picture of the player's car, and the button that repairs it for a video.
class CarHealthPane : public Component {
 public:
  Ref<GameVideoButton> videoButton;

  void VideoSuccess();
  void RepairCar();

  void Start() override { StartRoutine(HideButtonInCrashTest()); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine HideButtonInCrashTest();
};

/// One area of that picture, which goes from green to red.
class CarHealthPartUnit : public Component {
 public:
  using PartType = CarPartType;

  PartType partType = PartType::Body;

  void Start() override;
  void Update() override;

 private:
  Ref<ui::Image> image;
};

}  // namespace carbox
