/*
 * Sets text in a rectangle and paints its glyphs. Layouts are measured in em and multiplied by a
 * font size to give canvas units. Two results are cached: the layout without wrapping, and the
 * setting for the last room asked for. Changes to the text or style go through Invalidate, which
 * drops both, and the next measurement or paint rebuilds them.
 */
#include "engine/ui/text.h"

#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace carbox::ui {
namespace {

constexpr float kSmallestShrink = 0.5f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSlack = 0.5f;  ///< canvas units, so that a fitted text is not wrapped by rounding
constexpr float kItalicSlant = 0.2f;
constexpr float kShadowDrop = 0.025f;  ///< em
constexpr float kShadowAlpha = 0.6f;

}  // namespace

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  Invalidate();
}

void Text::SetLiteral(std::string_view value) {
  if (style.tags) EditStyle().tags = false;
  SetText(value);
}

// The caches are dropped before the caller writes through the reference, so it should be used at
// once: a change made after the next measurement would go unnoticed.
TextStyle& Text::EditStyle() {
  Invalidate();
  return style;
}

void Text::Invalidate() {
  unwrapped.reset();
  setting.reset();
  const Sizing& sizing = Transform().GetSizing();
  if (sizing.fit[0] || sizing.fit[1]) RequestLayout(Object());
}

TextLayout Text::Wrapped(float width, float size) const {
  // 320 units at size 32 give a limit of 320.5 / 32, about 10 em. Unwrapped passes 0 for no limit.
  return LayOutText(text, {style.weight, (width + kSlack) / size, style.tags});
}

const TextLayout& Text::Unwrapped() {
  if (!unwrapped) unwrapped = LayOutText(text, {style.weight, 0, style.tags});
  return *unwrapped;
}

const Text::Setting& Text::SetIn(Vec2 room) {
  if (setting && setting->room == room) return *setting;
  Setting& set = setting.emplace(Setting{room, style.size, Unwrapped()});
  if (style.overflow == Overflow::Spill || room.x <= 0 || set.layout.width * set.size <= room.x + kSlack) return set;

  const float smallest = style.size * kSmallestShrink;
  const float sizeWithoutWrapping = room.x / set.layout.width;
  if (style.overflow == Overflow::Shrink) {
    set.size = std::max(sizeWithoutWrapping, smallest);
    return set;
  }
  // Each smaller size lets more em into a line, so the text is wrapped anew. The floor is tested
  // after a layout, so size 32 can end at 32 × 0.94^12, about 15.2, just under half.
  for (;; set.size *= kShrinkStep) {
    set.layout = Wrapped(room.x, set.size);
    const bool fits = set.size <= sizeWithoutWrapping || set.layout.Height() * set.size <= room.y + kSlack;
    if (fits || set.size <= smallest) return set;
  }
}

std::optional<float> Text::PreferredLength(int axis) {
  const float naturalWidth = Unwrapped().width * style.size;
  if (axis == 0) return naturalWidth;
  const float width = Transform().Width();
  const bool wraps = style.overflow == Overflow::Wrap && width > 0 && naturalWidth > width + kSlack;
  return (wraps ? Wrapped(width, style.size).Height() : Unwrapped().Height()) * style.size;
}

Rect Text::InkRect() {
  const Rect area = Transform().LocalRect();
  const Setting& set = SetIn(Transform().Size());
  const Vec2 size = Vec2(set.layout.width, set.layout.Height()) * set.size;
  return Rect::FromSize(area.min + (area.Size() - size) * Fraction(style.alignment), size);
}

float Text::OffsetOf(int character) {
  const TextLayout& layout = Unwrapped();
  return (character < std::ssize(layout.glyphs) ? layout.glyphs[character].x : layout.width) * style.size;
}

void Text::Paint(Painter& painter) {
  const Rect ink = InkRect();
  // InkRect has just filled the setting through SetIn.
  const Setting& set = *setting;
  const float align = Fraction(style.alignment).x;
  const Vec2 origin(Lerp(ink.min.x, ink.max.x, align), ink.max.y);
  const float slant = style.italic ? kItalicSlant : 0;

  const auto write = [&](bool halo) {
    const Vec2 offset(0, halo ? kShadowDrop : 0);
    for (const PlacedGlyph& glyph : set.layout.glyphs) {
      // Layout y runs downwards and local y upwards, hence the negative scale.
      const Vec2 pen = origin + (set.layout.Pen(glyph, align) + offset) * Vec2(set.size, -set.size);
      const Color paint = halo ? kBlack.WithAlpha(kShadowAlpha * color.a) : glyph.Ink(color);
      painter.Glyph(pen, glyph.character, glyph.weight, set.size, paint, slant, halo);
    }
  };
  if (style.shadow) write(true);
  write(false);
}

}  // namespace carbox::ui
