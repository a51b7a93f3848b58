#pragma once

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "foundation/templates/singleton.h"

namespace carbox {

/// Converts between screen pixels and the space of a root rectangle, for a scene that drags things over a grid.
class UI_Manager : public SingletonBehaviour<UI_Manager> {
 public:
  static constexpr float DPM = 18.75f;  ///< units to a cell
  static constexpr Rect bounds{{0, 0}, {14, 14}};
  static constexpr Vec2 startPosition{-131.25f, -262.5f};
  /// The grid in units, with half a cell around it.
  static inline const Rect dBounds = Rect::FromSize(startPosition - DPM / 2, (bounds.Size() + 1.f) * DPM);
  /// Units to a pixel.
  static inline float S2U = 1;

  Ref<ui::RectTransform> rootRt;

  static Rect UIRect(const ui::RectTransform& rt) { return Rect::FromSize(rt.AnchoredPosition(), rt.Size()); }
  Vec2 UIToScreenPoint(Vec2 pos) const { return rootRt->LocalToScreen(pos); }
  Vec2 ScreenToUIPoint(Vec2 pos) const { return rootRt->ScreenToLocal(pos); }
  /// Both keep a point within the largest square that the root's height allows.
  Vec2 ClampDragUIPos(Vec2 screenPos) const {
    return glm::clamp(ScreenToUIPoint(screenPos), -rootRt->Height() / 2, rootRt->Height() / 2);
  }
  Vec2 ClampDragPos(Vec2 screenPos) const { return UIToScreenPoint(ClampDragUIPos(screenPos)); }

  void Start() override { S2U = rootRt->Width() / Screen::Size().x; }
};

}  // namespace carbox
