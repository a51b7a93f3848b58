/*
 * Turns device reports into one steady picture per frame. Buttons, pointer moves and text wait in
 * a queue until BeginFrame, in the Input phase, applies as many as one frame can show and leaves
 * the rest. It then derives the pointer's edges and the control values. The functions of Input
 * read this shared state; gamepad axes and composed text skip the queue and show at once.
 */
#include "engine/input/input.h"

#include "engine/core/settings.h"
#include "engine/core/world.h"

namespace carbox {
namespace {

constexpr float kDeadZone = 0.08f;
/// A stick at full lock stands for a phone tilted by 30 degrees.
constexpr float kFullTilt = 0.5f;

struct Binding {
  Control control;
  Key key, otherKey;
  std::optional<PadButton> button;
  std::optional<PadAxis> axis;
  float direction = 1;
};

// Each row needs a button or an axis, because Measure dereferences the axis when there is no
// button. A control with a single key names it twice.
constexpr Binding kBindings[] = {
    {Control::Throttle, Key::W, Key::Up, {}, PadAxis::Throttle},
    {Control::Brake, Key::S, Key::Down, {}, PadAxis::Brake},
    {Control::Left, Key::A, Key::Left, {}, PadAxis::Steer, -1},
    {Control::Right, Key::D, Key::Right, {}, PadAxis::Steer},
    {Control::Handbrake, Key::Space, Key::Space, PadButton::A},
    {Control::Boost, Key::LeftShift, Key::LeftShift, PadButton::X},
    {Control::Camera, Key::C, Key::C, PadButton::Y},
    {Control::Horn, Key::B, Key::B, PadButton::B},
    {Control::Reset, Key::Backspace, Key::Backspace, PadButton::Back},
    {Control::Pause, Key::Tab, Key::Tab, PadButton::Start},
};

constexpr size_t Index(auto value) { return static_cast<size_t>(value); }

InputDevices& Devices() { return Shared<InputDevices>(); }

}  // namespace

InputDevices::InputDevices() { World::On(Phase::Input).Subscribe(*this, &InputDevices::BeginFrame); }

void InputDevices::MovePointer(Vec2 position) { queue.push_back({.kind = Change::Kind::Move, .position = position}); }
void InputDevices::SetPointerDown(bool down) { queue.push_back({Change::Kind::Button, kPointerButton, down}); }
void InputDevices::Scroll(float notches) { queuedScroll += notches; }
void InputDevices::Type(std::string text) { queue.push_back({.kind = Change::Kind::Text, .text = std::move(text)}); }
void InputDevices::Compose(std::string text) { composition = std::move(text); }

void InputDevices::SetKey(Key key, bool down) {
  // Keys, pad buttons and the pointer share one bitset in that order, so a larger key number would
  // land on a pad button.
  if (Index(key) < kPadButtonsStart) queue.push_back({Change::Kind::Button, Index(key), down});
}

void InputDevices::SetPadButton(PadButton button, bool down) {
  queue.push_back({Change::Kind::Button, kPadButtonsStart + Index(button), down});
}

void InputDevices::SetPadAxis(PadAxis axis, float value) {
  // Rescales what lies beyond the dead zone so that a push starts near 0 instead of jumping: 0.54
  // becomes (0.54 - 0.08) / 0.92 = 0.5.
  axes[Index(axis)] = Sign(value) * InverseLerp(kDeadZone, 1, std::abs(value));
}

void InputDevices::BeginFrame() {
  // Copied before the keys are cleared below, so a key held when text entry begins reads as
  // released in that frame.
  heldBefore = held;
  typedText.clear();
  typedKeys.clear();
  // The mask has ones from the first pad button upwards: keys go up while the gamepad and pointer
  // keep their state.
  if (textField) held &= Buttons().set() << kPadButtonsStart;
  const Vec2 pointerBefore = pointer.position;

  Buttons changed;
  // Stops at the first change that must wait, and everything behind it waits too, which keeps the
  // reports in order.
  auto next = queue.begin();
  while (next != queue.end() && Apply(*next, changed)) ++next;
  queue.erase(queue.begin(), next);

  pointer.held = held[kPointerButton];
  pointer.pressed = pointer.held && !heldBefore[kPointerButton];
  pointer.released = !pointer.held && heldBefore[kPointerButton];
  // A new touch may land far from the last one, and that jump must not look like a drag.
  pointer.delta = pointer.pressed ? Vec2() : pointer.position - pointerBefore;
  pointer.scroll = std::exchange(queuedScroll, 0);

  controlsBefore = controls;
  for (const Binding& binding : kBindings) controls[Index(binding.control)] = Measure(binding.control);
}

bool InputDevices::Apply(const Change& change, Buttons& changed) {
  switch (change.kind) {
    case Change::Kind::Move:
      if (changed[kPointerButton]) return false;  // a press or release counts where it happened
      pointer.position = change.position;
      return true;
    case Change::Kind::Text:
      if (!typedKeys.empty()) return false;  // the field takes text before keys, so keep their order
      if (textField) typedText += change.text;
      composition.clear();
      return true;
    case Change::Kind::Button:
      // During text entry a press goes to `typedKeys` and leaves `held` alone; a key's release is
      // dropped.
      if (textField && change.button < kPadButtonsStart) {
        if (change.down) typedKeys.push_back(static_cast<Key>(change.button));
      } else if (held[change.button] != change.down) {
        // A tap that queues down and up within one frame flips the button now, and its release is
        // refused until the next frame.
        if (changed[change.button]) return false;
        changed.set(change.button);
        held.flip(change.button);
      }
      return true;
  }
  return true;
}

// A held key wins over the gamepad and gives the full 1. With the steering axis at -0.6, Left
// measures 0.6 and Right, whose -0.6 is clamped, 0.
float InputDevices::Measure(Control control) const {
  for (const Binding& binding : kBindings) {
    if (binding.control != control) continue;
    if (held[Index(binding.key)] || held[Index(binding.otherKey)]) return 1;
    if (binding.button) return held[kPadButtonsStart + Index(*binding.button)];
    return Clamp01(axes[Index(*binding.axis)] * binding.direction);
  }
  return 0;
}

const Pointer& Input::Touch() { return Devices().pointer; }

bool Input::KeyHeld(Key key) { return Devices().held[Index(key)]; }
bool Input::KeyPressed(Key key) { return KeyHeld(key) && !Devices().heldBefore[Index(key)]; }
bool Input::KeyReleased(Key key) { return !KeyHeld(key) && Devices().heldBefore[Index(key)]; }
bool Input::DebugKeyPressed(Key key) { return KeyPressed(key) && Settings::DevMode(); }
bool Input::DebugKeyHeld(Key key) { return KeyHeld(key) && Settings::DevMode(); }

float Input::ControlValue(Control control) { return Devices().controls[Index(control)]; }
bool Input::ControlPressed(Control control) {
  // An analogue push counts as a press too, in the frame when its value leaves 0.
  return ControlHeld(control) && Devices().controlsBefore[Index(control)] == 0;
}
float Input::Pad(PadAxis axis) { return Devices().axes[Index(axis)]; }

Vec3 Input::Tilt() {
  const float sideways = Pad(PadAxis::Steer) * kFullTilt;
  // Keeps the vector at length 1: full lock gives 0.5 sideways and about -0.87 down, which is a
  // tilt of 30 degrees.
  return {sideways, -std::sqrt(1 - Square(sideways)), 0};
}

void Input::BeginTextEntry(const Tracked& field, Vec2 caret) {
  Devices().textField = &field;
  Devices().caret = caret;
}

void Input::EndTextEntry(const Tracked& field) {
  // A field that has already lost the keyboard to another must not end the other's entry.
  if (Devices().textField != &field) return;
  Devices().textField = nullptr;
  Devices().composition.clear();
}

bool Input::IsEnteringText() { return static_cast<bool>(Devices().textField); }
const std::string& Input::TypedText() { return Devices().typedText; }
const std::string& Input::Composition() { return Devices().composition; }
const std::vector<Key>& Input::TypedKeys() { return Devices().typedKeys; }

}  // namespace carbox
