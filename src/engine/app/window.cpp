/*
 * Opens the SDL window and translates its events into the engine's input. PumpEvents first
 * switches text entry on or off, then handles all waiting events, and last passes the drawable
 * size to Screen. SDL gives positions in window points from the top left, while InputDevices is
 * given pixels from the bottom left, so positions are scaled by PixelsPerPoint and flipped. Every
 * gamepad feeds the same shared devices.
 */
#include "engine/app/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"

namespace carbox {
namespace {

constexpr uint64_t kShortestFrameMs = 6;
constexpr int kSmallestWidth = 640, kSmallestHeight = 360;

constexpr std::pair<SDL_GameControllerButton, PadButton> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
};
constexpr std::pair<SDL_GameControllerAxis, PadAxis> kPadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::Steer},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::Throttle},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::Brake},
};

/// SDL falls back to drivers that draw nowhere, and the game would then run unseen.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

}  // namespace

// The hints come before SDL_Init because the video driver is chosen there. With neither an X11 nor
// a Wayland display named in the environment, kmsdrm is asked for, which draws without a desktop.
Window::Window(const std::string& title, int width, int height) {
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "kmsdrm");
  // HasDisplay may be asked only after SDL_Init has worked, since there is no driver name before
  // that.
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay())
    throw std::runtime_error("There is no display to show the game on.");
  // The result is not checked, so the game also starts where gamepads are unavailable.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

  // SDL applies OpenGL attributes when it creates a window, so they must be set first.
  Graphics::SetWindowAttributes();
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(fmt::format("The window cannot be opened: {}.", SDL_GetError()));
  // A window asked for below the usual minimum, such as 320x200, keeps its size as the minimum
  // instead of being enlarged.
  SDL_SetWindowMinimumSize(window, std::min(width, kSmallestWidth), std::min(height, kSmallestHeight));
  Graphics::Attach(window);
}

// The renderer lets go of the window while it still exists, and SDL shuts down last.
Window::~Window() {
  Graphics::Detach();
  SDL_DestroyWindow(window);
  SDL_Quit();
}

void Window::PumpEvents() {
  FollowTextEntry();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  Screen::SetSize(width, height);
}

// With a null pointer SDL leaves the event in its queue, so the next PumpEvents still handles it.
void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

// A frame that comes 2 ms after the last is held for 4 ms more, which caps the rate at about 166
// frames a second. Where the display already holds frames back for longer than 6 ms, there is no
// delay.
void Window::Present() {
  Graphics::Present();
  const uint64_t elapsed = SDL_GetTicks64() - lastPresent;
  if (elapsed < kShortestFrameMs) SDL_Delay(static_cast<Uint32>(kShortestFrameMs - elapsed));
  lastPresent = SDL_GetTicks64();
}

void Window::SetIcon(const std::string& file) {
  constexpr int kIconSize = 128;
  Bitmap picture;
  try {
    picture = Bitmap::Load(file, kIconSize, kIconSize);
  } catch (const std::exception& error) {
    Log::Warning("{}", error.what());
    return;
  }
  // The surface borrows the bitmap's pixels, so the picture must outlive it. SDL_SetWindowIcon
  // makes its own copy, after which both can go.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.Pixels().data(), picture.Width(), picture.Height(),
                                                            32, picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED; }

// On a high-density display 2560 pixels over 1280 points give 2. The lower bound of 1 avoids a
// division by zero.
Vec2 Window::PixelsPerPoint() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return Screen::Size() / Vec2(std::max(width, 1), std::max(height, 1));
}

// The input method is on only while a field has the keyboard, or it would swallow the driving keys.
void Window::FollowTextEntry() {
  // Acts only when SDL's state differs from the game's, so the caret's place is read once, as
  // entry starts. It is turned into points from the top left, where the input method can show its
  // suggestions.
  if (Input::IsEnteringText() == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (!Input::IsEnteringText()) return SDL_StopTextInput();
  const Vec2 caret = Shared<InputDevices>().Caret();
  const Vec2 point = Vec2(caret.x, Screen::Size().y - caret.y) / PixelsPerPoint();
  const SDL_Rect area{static_cast<int>(point.x), static_cast<int>(point.y), 1, 1};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
}

void Window::Handle(const SDL_Event& event) {
  InputDevices& devices = Shared<InputDevices>();
  const auto moveTo = [&](int x, int y) {
    const Vec2 pixel = Vec2(x, y) * PixelsPerPoint();
    devices.MovePointer({pixel.x, Screen::Size().y - pixel.y});
  };

  switch (event.type) {
    case SDL_QUIT: return World::Quit();
    case SDL_MOUSEMOTION: return moveTo(event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return devices.Scroll(event.wheel.preciseY);
    case SDL_TEXTINPUT: return devices.Type(event.text.text);
    case SDL_TEXTEDITING: return devices.Compose(event.edit.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // Moves the pointer first, so that the press or release happens where the event says.
      moveTo(event.button.x, event.button.y);
      return devices.SetPointerDown(event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Held keys repeat only in a text field, where a repeated Backspace is wanted; elsewhere one
      // press counts once.
      if (event.key.repeat && !Input::IsEnteringText()) return;
      // Key shares its values with SDL's scancodes, which name a place on the keyboard and not a
      // letter. KeyNamed relies on the same match.
      return devices.SetKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    // A gamepad sends its events only once it is opened. Here "which" is a device index, but on
    // removal it is an instance id, hence the lookup below.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED:
      return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      for (const auto& [code, button] : kPadButtons)
        if (code == event.cbutton.button) devices.SetPadButton(button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return;
    case SDL_CONTROLLERAXISMOTION:
      // SDL's range is scaled by its largest value, so a trigger pressed fully gives 1 and one at
      // rest gives 0.
      for (const auto& [code, axis] : kPadAxes)
        if (code == event.caxis.axis) devices.SetPadAxis(axis, event.caxis.value / float{SDL_JOYSTICK_AXIS_MAX});
      return;
  }
}

std::optional<Key> KeyNamed(const std::string& name) {
  const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
  return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<Key>(code));
}

}  // namespace carbox
