#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

/// Points the way to the next checkpoint, the parking bay or the nearest key, and says how far that is.
class GoalPointer : public Component {
 public:
  Ref<GameObject> content;  ///< hidden while there is no goal
  Ref<GameObject> arrow;    ///< up is the way that the camera looks
  Ref<ui::Text> distanceText;

  void LateUpdate() override;
};

}  // namespace carbox
