#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace carbox {

/// Stands where a banner would be, in review mode only.
class FakeBanner : public Component {
 public:
  std::vector<ui::Sprite> spriteList;
  Ref<ui::Image> image;

  void TouchBanner();

  void Start() override;

 private:
  void ChangeSprite();

  size_t spriteID = 0;
};

/// The dummy network's banner: a slide show.
class DummyBanner : public Component {
 public:
  std::vector<ui::Sprite> sprites;
  Ref<ui::Image> image;
  float interval = 10;  ///< s

  void OnClick();

  void Start() override { ShowSprite(0); }
  void Update() override;

 private:
  void ShowSprite(size_t index);

  size_t idx = 0;
  float timer = 0;
};

}  // namespace carbox
