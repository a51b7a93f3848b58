#pragma once

#include "engine/ui/selectable.h"

namespace carbox::ui {

class Graphic;
class Text;

/// One line of typed text. While it has the focus the game sees no keys.
class InputField : public Selectable {
 public:
  enum class Content { Any, Integer, Decimal, Alphanumeric, Password };

  InputField() { feedback = Feedback::Tint; }

  Event<const std::string&> onValueChanged;  ///< also when code changes the text
  Event<const std::string&> onEndEdit;       ///< the focus has left, for whatever reason
  Event<const std::string&> onSubmit;        ///< Return was pressed
  Content content = Content::Any;
  int characterLimit = 0;  ///< 0 is none

  Ref<Text> label, placeholder;
  Ref<Text> counter;  ///< how many of `characterLimit` are taken, so that a full field says why it takes no more
  Ref<Graphic> caret;
  Ref<GameObject> focusMark;

  const std::string& GetText() const { return text; }
  /// Drops what `content` and `characterLimit` do not allow.
  void SetText(std::string_view value);

  bool IsFocused() const { return focused; }
  void Focus();
  void Blur();

  void OnEnable() override { Refresh(); }
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;

 private:
  bool Accepts(const std::u32string& characters, size_t place, char32_t character) const;
  /// Returns the place after the last character taken.
  size_t Insert(std::u32string& characters, size_t place, std::string_view typed) const;
  void Edit();
  void Commit(const std::u32string& characters);
  void Refresh();

  std::string text;
  std::string composition;  ///< what the input method has not yet committed
  size_t caretPlace = 0;    ///< characters before it
  bool focused = false;
  double blinkStart = 0;
};

}  // namespace carbox::ui
