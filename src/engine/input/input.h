#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace carbox {

/// A key by its place on the keyboard. The numbers are the USB usage codes.
enum class Key {
  // clang-format off
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Return, Escape, Backspace, Tab, Space, Minus, Equals,
  F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
  KeypadEnter = 88, Menu = 118,
  LeftCtrl = 224, LeftShift, LeftAlt, RightCtrl = 228, RightShift,
  PhoneHome = 269,
  Count = 512
  // clang-format on
};

enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Count };
enum class PadAxis { Steer, Throttle, Brake, Count };  ///< -1..1, then two of 0..1

/// An on-screen driving control that a key or the gamepad can press.
enum class Control { None, Throttle, Brake, Left, Right, Handbrake, Boost, Camera, Horn, Reset, Pause, Count };

/// The one touch, which on a desktop is the mouse.
struct Pointer {
  Vec2 position;     ///< pixels from the bottom left
  Vec2 delta;        ///< since the last frame
  float scroll = 0;  ///< wheel notches this frame; away from the player is positive
  bool held = false;
  bool pressed = false;   ///< went down this frame
  bool released = false;  ///< went up this frame; never in the frame of the press
};

/// What the player is doing in this frame. While text is being entered, all keys read as up, except in TypedKeys.
class Input {
 public:
  static const Pointer& Touch();

  static bool KeyHeld(Key key);
  static bool KeyPressed(Key key);
  static bool KeyReleased(Key key);
  /// The game's debug shortcuts: true only with `--dev`.
  static bool DebugKeyPressed(Key key);
  static bool DebugKeyHeld(Key key);

  /// How far keys or the gamepad push a control, 0..1. Only the on-screen control should ask, so that they do
  /// nothing while it is hidden.
  static float ControlValue(Control control);
  static bool ControlHeld(Control control) { return ControlValue(control) > 0; }
  static bool ControlPressed(Control control);
  static float Pad(PadAxis axis);
  /// The accelerometer in g, for which the gamepad's stick stands in: x is positive when tilted to the right.
  static Vec3 Tilt();

  /// Gives the keyboard to `field` until EndTextEntry or its destruction. The input method opens near `caret`.
  static void BeginTextEntry(const Tracked& field, Vec2 caret = {});
  static void EndTextEntry(const Tracked& field);
  static bool IsEnteringText();
  /// The text committed this frame.
  static const std::string& TypedText();
  /// What the input method is still composing.
  static const std::string& Composition();
  /// This frame's key strokes for the field, repeats included.
  static const std::vector<Key>& TypedKeys();
};

/// Where the window, the pilot and tests report what the devices do; it shows in Input from the next frame on.
/// Reached as `Shared<InputDevices>()`.
class InputDevices : public Tracked {
 public:
  InputDevices();

  void MovePointer(Vec2 position);
  void SetPointerDown(bool down);
  void Scroll(float notches);
  /// A key that is already down repeats.
  void SetKey(Key key, bool down);
  void SetPadButton(PadButton button, bool down);
  void SetPadAxis(PadAxis axis, float value);
  void Type(std::string text);
  void Compose(std::string text);

  Vec2 Caret() const { return caret; }

 private:
  friend class Input;

  static constexpr size_t kPadButtonsStart = static_cast<size_t>(Key::Count);
  static constexpr size_t kPointerButton = kPadButtonsStart + static_cast<size_t>(PadButton::Count);
  using Buttons = std::bitset<kPointerButton + 1>;

  /// A report waiting for its frame.
  struct Change {
    enum class Kind { Button, Move, Text } kind;
    size_t button = 0;
    bool down = false;
    Vec2 position;
    std::string text;
  };

  void BeginFrame();
  /// False when it must wait for the next frame, so that a quick tap is seen both down and up.
  bool Apply(const Change& change, Buttons& changed);
  float Measure(Control control) const;

  std::vector<Change> queue;
  float queuedScroll = 0;

  Buttons held, heldBefore;
  Pointer pointer;
  std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
  std::array<float, static_cast<size_t>(Control::Count)> controls{}, controlsBefore{};

  Ref<const Tracked> textField;
  Vec2 caret;
  std::string typedText, composition;
  std::vector<Key> typedKeys;
};

}  // namespace carbox
