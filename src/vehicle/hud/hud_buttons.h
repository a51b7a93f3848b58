#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace carbox {

class AudioSource;

/// Sounds the horn while the touch button on its object is held.
class CarHornButton : public Component {
 public:
  Ref<AudioSource> hornSound;  ///< on an object of its own, and playing whenever that is active
  bool isOpen = false;

  void Update() override;
  void OnDisable() override { SoundClose(); }

  void SoundOpen() { isOpen = true; }
  void SoundClose() { isOpen = false; }
};

/// Shows and changes the direction of travel. Once it has been used, the brake no longer reverses.
class CarGear : public Component {
 public:
  Ref<ui::Image> image;
  ui::Sprite forwardSprite, backSprite;

  void Update() override;
  void ChangeButton();
};

/// Switches one of the car's lamps, and lights up with it.
class CarLampButton : public Component {
 public:
  enum class Lamp { HeadLights, Left, Right, Hazard };

  Lamp lamp = Lamp::HeadLights;
  Ref<ui::Image> icon;

  void Update() override;
  /// The head lights go from off to low beam to high beam.
  void SwitchButton();
};

class ChangeCameraButton : public Component {
 public:
  void ChangeCamera();
};

}  // namespace carbox
