#pragma once

#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "foundation/templates/singleton.h"

namespace carbox {

/// An icon and a text that bounce in, rise, fade and destroy themselves, in about 2 s of real time.
class UIEffectMarkText : public Component {
 public:
  Ref<ui::RectTransform> rect;
  Ref<ui::CanvasGroup> canvasGroup;
  Ref<ui::Image> mark;
  Ref<ui::Text> text;

  /// Without a sprite the template's icon stays.
  void Init(std::string_view show, const ui::Sprite& markSprite);
  void OnDisable() override;

 private:
  Routine Play();
};

class UIEffectController {
 public:
  static constexpr std::string_view kMarkTextPath = "UIEffect/UIEffectMarkText";

  /// Floats a cost such as "-1" up from `position`, the world position of a widget, plus an offset in canvas units.
  static void CreateMarkText(GameObject& parent, Vec3 position, Vec2 anchoredAddPosition, std::string_view show,
                             const ui::Sprite& markSprite = {});
};

class TweenEffectManager : public SingletonBehaviour<TweenEffectManager> {
 public:
  /// Slides `Go` in real time. Sliding it off the top or bottom also closes its parent and ends the pause.
  void onLeftToRight(GameObject& Go, Vec3 pos, float time);
};

}  // namespace carbox
