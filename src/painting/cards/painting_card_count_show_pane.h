#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// The top bar's counts of spray cards.
class PaintingCardCountShowPane : public Component {
 public:
  // TODO: show every count, or exactly those of these card ids.
  void ShowAll() {}
  void SetShow(const std::vector<std::string>& /*ids*/) {}
};

}  // namespace carbox
