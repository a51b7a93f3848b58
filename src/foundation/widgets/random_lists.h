#pragma once

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace carbox {

/// Gives its object's image one of several sprites, by chance.
class RandomImageList : public Component {
 public:
  std::vector<ui::Sprite> randomList;

  void Awake() override;
};

/// Gives its object's text one of several strings, by chance.
class RandomTextList : public Component {
 public:
  std::vector<std::string> randomList;

  void Awake() override;
};

}  // namespace carbox
