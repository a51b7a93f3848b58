#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// Tweens of widgets; each ends with the widget that it is given.
namespace carbox::tween {

Tween Fade(ui::CanvasGroup& group, float alpha, float seconds);
Tween Fade(ui::Graphic& graphic, float alpha, float seconds);
Tween Tint(ui::Graphic& graphic, Color color, float seconds);
Tween Fill(ui::Image& image, float amount, float seconds);
/// To an anchored position.
Tween Slide(ui::RectTransform& rect, Vec2 position, float seconds);
Tween Resize(ui::RectTransform& rect, Vec2 sizeDelta, float seconds);
/// Writes `content` out character by character, at an even pace.
Tween Type(ui::Text& text, std::string content, float seconds);

}  // namespace carbox::tween
