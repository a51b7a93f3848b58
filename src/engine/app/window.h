#pragma once

#include <optional>
#include <string>

#include "engine/input/input.h"

struct SDL_Window;
union SDL_Event;

namespace carbox {

/// The desktop window. It gives the renderer its surface, and passes mouse, keys and gamepad on to InputDevices.
class Window {
 public:
  /// Throws std::runtime_error when there is no display.
  Window(const std::string& title, int width, int height);
  Window(const Window&) = delete;
  ~Window();

  /// Closing the window asks the world to quit.
  void PumpEvents();
  void WaitForEvent();
  /// Shows the frame, and holds the frame rate down where the display does not.
  void Present();
  bool IsMinimised() const;
  /// Shows the picture in the task bar and title; a picture that cannot be read leaves the default.
  void SetIcon(const std::string& file);

 private:
  void Handle(const SDL_Event& event);
  void FollowTextEntry();
  Vec2 PixelsPerPoint() const;

  SDL_Window* window = nullptr;
  uint64_t lastPresent = 0;  ///< ms
};

/// The key of an SDL name such as "W", "Space" or "Left Shift".
std::optional<Key> KeyNamed(const std::string& name);

}  // namespace carbox
