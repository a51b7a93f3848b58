/*
 * Edits a UTF-8 string through a decoded copy, so that places count characters rather than bytes.
 * While the field has the focus, Update passes typed text, keys and a changed composition to Edit.
 * Edit and SetText both filter through Insert and store through Commit. Refresh derives everything
 * on show from the text, the composition, the caret's place and the focus, so it has to run after
 * a change to one of them.
 */
#include "engine/ui/input_field.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace carbox::ui {
namespace {

constexpr double kBlinkPeriod = 1;  ///< s

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }
// Setting bit 0x20 turns an ASCII capital into its small letter: 'A' is 0x41 and becomes 0x61.
// Neighbours such as '[' (0x5B) become 0x7B, just past 'z'.
bool IsLetter(char32_t character) { return (character | 0x20) >= U'a' && (character | 0x20) <= U'z'; }

}  // namespace

void InputField::SetText(std::string_view value) {
  std::u32string characters;
  caretPlace = Insert(characters, 0, value);
  Commit(characters);
}

void InputField::Focus() {
  if (focused || !IsActiveAndEnabled() || !IsInteractable()) return;
  focused = true;
  caretPlace = CharacterCount(text);
  Input::BeginTextEntry(*this, Transform().ScreenRect().min);
  // A press on nothing, or on something outside this object, ends the entry.
  Shared<PointerRouter>().pressing.Subscribe(*this, [this](GameObject* hit) {
    if (!hit || !hit->IsUnder(Object())) Blur();
  });
  Refresh();
}

void InputField::Blur() {
  // The exchange lets only the first call through, so onEndEdit fires once for each time the focus
  // was held, and OnDisable may call this on an unfocused field.
  if (!std::exchange(focused, false)) return;
  composition.clear();
  Input::EndTextEntry(*this);
  Shared<PointerRouter>().pressing.Unsubscribe(*this);
  Refresh();
  onEndEdit(text);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Blur();
}

// The press that gives the focus leaves the caret at the end, where Focus put it; only a later
// press moves it.
void InputField::OnPointerDown(const PointerEvent& event) {
  const bool wasFocused = focused;
  Focus();
  if (!wasFocused || !label) return;
  const float x = label->Transform().ScreenToLocal(event.position).x - label->InkRect().min.x;
  const int count = CharacterCount(text);
  // Stops at the gap nearest to the press. For a character from 10 to 20, a press at 14 lands
  // before it and one at 16 after it.
  int place = 0;
  while (place < count && x > (label->OffsetOf(place) + label->OffsetOf(place + 1)) / 2) ++place;
  caretPlace = place;
  Refresh();
}

void InputField::Update() {
  if (!focused) return;
  if (caret) caret->SetEnabled(std::fmod(Time::RealNow() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
  // The comparison also catches a composition that has just become empty, when nothing may have
  // been typed.
  if (!Input::TypedText().empty() || !Input::TypedKeys().empty() || composition != Input::Composition()) Edit();
}

void InputField::Edit() {
  composition = Input::Composition();
  std::u32string characters = DecodeUtf8(text);
  // Typed text goes in before the keys act, whatever their order within the frame.
  caretPlace = Insert(characters, std::min(caretPlace, characters.size()), Input::TypedText());
  bool submitted = false, left = false;
  for (const Key key : Input::TypedKeys()) {
    if (!composition.empty()) break;  // the keys are the input method's
    if (key == Key::Backspace && caretPlace > 0) characters.erase(--caretPlace, 1);
    // At the end of the text this erases nothing. A place beyond the end would throw, which the
    // bounds kept on the caret prevent.
    if (key == Key::Delete) characters.erase(caretPlace, 1);
    if (key == Key::Left && caretPlace > 0) --caretPlace;
    if (key == Key::Right && caretPlace < characters.size()) ++caretPlace;
    if (key == Key::Home) caretPlace = 0;
    if (key == Key::End) caretPlace = characters.size();
    submitted |= key == Key::Return || key == Key::KeypadEnter;
    left |= key == Key::Escape;
  }
  // Listeners hear of the new value first, then of the end of the edit, then of the submission.
  // Escape keeps what was typed.
  Commit(characters);
  if (submitted || left) Blur();
  if (submitted) onSubmit(std::string(text));
}

bool InputField::Accepts(const std::u32string& characters, size_t place, char32_t character) const {
  if (character < U' ' || (characterLimit > 0 && std::ssize(characters) >= characterLimit)) return false;
  if (content == Content::Alphanumeric) return IsDigit(character) || IsLetter(character);
  if (content != Content::Integer && content != Content::Decimal) return true;
  // Nothing may stand before a leading minus. As a minus is taken only at place 0, there is at
  // most one. A lone "-" passes, so a reader of the text must expect it.
  if (place == 0 && characters.starts_with(U'-')) return false;
  if (character == U'.') return content == Content::Decimal && characters.find(U'.') == characters.npos;
  return IsDigit(character) || (character == U'-' && place == 0);
}

// Skips what is refused and goes on: "1a2" in an Integer field inserts "12". Each character is
// checked against those already taken, so the limit and the single decimal point also hold within
// one paste.
size_t InputField::Insert(std::u32string& characters, size_t place, std::string_view typed) const {
  for (const char32_t character : DecodeUtf8(typed))
    if (Accepts(characters, place, character)) characters.insert(place++, 1, character);
  return place;
}

void InputField::Commit(const std::u32string& characters) {
  // Refresh follows even when the text is the same, since the caret or the composition may have
  // changed alone.
  const bool changed = std::exchange(text, EncodeUtf8(characters)) != EncodeUtf8(characters);
  Refresh();
  if (changed) onValueChanged(std::string(text));
}

void InputField::Refresh() {
  blinkStart = Time::RealNow();
  if (focusMark) focusMark->SetActive(focused);
  if (placeholder) placeholder->Object().SetActive(text.empty() && composition.empty());
  if (caret) caret->SetEnabled(focused);
  if (counter) {
    const int count = CharacterCount(text);
    // Beside a hint of what to type it would only clutter the field.
    counter->Object().SetActive(characterLimit > 0 && (focused || count > 0));
    counter->SetText(fmt::format("{}/{}", count, characterLimit));
    counter->color = count >= characterLimit ? theme::kAccent : theme::kMuted;
  }
  if (!label) return;

  std::u32string shown = DecodeUtf8(text);
  if (content == Content::Password) shown.assign(shown.size(), U'*');
  // Must come before the insertion, which throws for a place beyond the end.
  caretPlace = std::min(caretPlace, shown.size());
  shown.insert(caretPlace, DecodeUtf8(composition));
  label->SetText(EncodeUtf8(shown));

  // A long line slides left so that the caret stays in view.
  const float x = label->OffsetOf(static_cast<int>(caretPlace) + CharacterCount(composition));
  // With room for 200 and the caret at 260, the label moves by -60; at 150 it stays at 0. Without
  // the focus the start of the line shows.
  const float room = label->Transform().Width() - (caret ? caret->Transform().Width() : 0);
  label->Transform().SetAnchoredPosition({focused ? std::min(room - x, 0.f) : 0, 0});
  if (caret) caret->Transform().SetAnchoredPosition({x, 0});
}

}  // namespace carbox::ui
