/*
 * Builds widget animations on the general tweens by supplying a getter and a setter for one
 * property. Plain fields go through Field, while positions and sizes use the rectangle's own
 * accessors, so its setters run at every step.
 */
#include "engine/ui/tweens.h"

namespace carbox::tween {
namespace {

template <class T>
Tween Field(const Tracked& owner, T& field, T end, float seconds) {
  // Both lambdas refer to the field itself, so it must live as long as the owner, as a member of
  // it does.
  return To(
      owner, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

}  // namespace

Tween Fade(ui::CanvasGroup& group, float alpha, float seconds) { return Field(group, group.alpha, alpha, seconds); }
Tween Fade(ui::Graphic& graphic, float alpha, float seconds) { return Field(graphic, graphic.color.a, alpha, seconds); }
Tween Tint(ui::Graphic& graphic, Color color, float seconds) { return Field(graphic, graphic.color, color, seconds); }
Tween Fill(ui::Image& image, float amount, float seconds) { return Field(image, image.fillAmount, amount, seconds); }

Tween Slide(ui::RectTransform& rect, Vec2 position, float seconds) {
  return To(rect, std::bind_front(&ui::RectTransform::AnchoredPosition, &rect),
            std::bind_front(&ui::RectTransform::SetAnchoredPosition, &rect), position, seconds);
}

Tween Resize(ui::RectTransform& rect, Vec2 sizeDelta, float seconds) {
  return To(rect, std::bind_front(&ui::RectTransform::SizeDelta, &rect),
            std::bind_front(&ui::RectTransform::SetSizeDelta, &rect), sizeDelta, seconds);
}

Tween Type(ui::Text& text, std::string content, float seconds) {
  // Counted before `content` is moved into the lambda. The cast below rounds down, so a count of
  // 3.9 shows three characters.
  const auto length = static_cast<float>(CountShownCharacters(content));
  const auto write = [&text, content = std::move(content)](float count) {
    text.SetText(FirstCharacters(content, static_cast<int>(count)));
  };
  return Value(text, 0.f, length, seconds, write).SetEase(Ease::Linear);
}

}  // namespace carbox::tween
