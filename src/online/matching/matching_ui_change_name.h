#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// The nickname dialog.
class MatchingUI_ChangeName : public Component {
 public:
  // TODO: open the dialog, and run the action once a name is confirmed.
  void Init(Action /*confirmed*/) {}
};

}  // namespace carbox
