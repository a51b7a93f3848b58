#pragma once

#include "engine/core/game_object.h"

namespace carbox::content {

/// Draws the car on show once more, upside down under the plane y = 0, where a polished floor lets it shine through.
class FloorReflection : public Component {
 public:
  /// Whenever there is none, the scene's assembled car is taken.
  void SetSubject(GameObject& car);

  void LateUpdate() override;

 private:
  Ref<GameObject> subject, images;
};

}  // namespace carbox::content
