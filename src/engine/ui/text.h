#pragma once

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace carbox::ui {

/// What text does when it is wider than its rectangle.
enum class Overflow {
  Wrap,    ///< breaks into lines, and shrinks if those are too tall
  Shrink,  ///< keeps its lines and shrinks
  Spill,
};

struct TextStyle {
  float size = 32;  ///< canvas units to the em
  FontWeight weight = FontWeight::Regular;
  Anchor alignment = Anchor::Center;
  Overflow overflow = Overflow::Wrap;
  bool italic = false;
  bool shadow = false;  ///< keeps it readable over the scene
  bool tags = true;     ///< turn off for what players have typed
};

/// Text in the game's font, with `<color=#RRGGBB>` and `<b>` tags.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  /// For what a player has typed, which shows as typed: a tag in it is letters, not colour or weight. The text keeps
  /// this from then on, as `Node::Verbatim` does.
  void SetLiteral(std::string_view value);
  /// The text as it reads, without tags.
  std::string PlainText() const { return style.tags ? StripTags(text) : text; }

  const TextStyle& Style() const { return style; }
  /// For changing it: `text.EditStyle().size = 40`.
  TextStyle& EditStyle();

  /// The part of the rectangle that the lines cover, in local space.
  Rect InkRect();
  /// From the start of the first line to just before a character, for a caret.
  float OffsetOf(int character);

  void Paint(Painter& painter) override;
  std::optional<float> PreferredLength(int axis) override;

 private:
  /// The text as it is set in a rectangle of one size.
  struct Setting {
    Vec2 room;
    float size = 0;
    TextLayout layout;
  };

  void Invalidate();
  TextLayout Wrapped(float width, float size) const;
  const TextLayout& Unwrapped();
  const Setting& SetIn(Vec2 room);

  std::string text;
  TextStyle style;
  std::optional<TextLayout> unwrapped;
  std::optional<Setting> setting;
};

}  // namespace carbox::ui
