#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// The pop-up of the card boxes.
class PaintingCardPopUp : public Component {
 public:
  // TODO: the boxes.
};

}  // namespace carbox
