#pragma once

#include "engine/core/component.h"

namespace carbox {

class InputMap;

/// The actions that drive a car.
namespace DriveAction {
inline constexpr const char* kHorizontal = "Horizontal";
inline constexpr const char* kVertical = "Vertical";  ///< throttle when positive, brake when negative
inline constexpr const char* kHandbrake = "Handbrake";
inline constexpr const char* kBoost = "Boost";
}  // namespace DriveAction

/// Where a car gets its input from, by action name. A car without one reads no local input.
class PlayerInputBase : public Component {
 public:
  bool IsInputReady() const { return IsInputReadyInternal(); }
  bool GetButton(std::string_view name) const { return GetButtonInternal(name); }
  bool GetButtonDown(std::string_view name) const { return GetButtonDownInternal(name); }
  bool GetButtonUp(std::string_view name) const { return GetButtonUpInternal(name); }
  float GetAxis(std::string_view name) const { return GetAxisInternal(name); }
  float GetAxisRaw(std::string_view name) const { return GetAxisRawInternal(name); }

 protected:
  virtual bool IsInputReadyInternal() const { return false; }
  virtual bool GetButtonInternal(std::string_view) const { return false; }
  virtual bool GetButtonDownInternal(std::string_view) const { return false; }
  virtual bool GetButtonUpInternal(std::string_view) const { return false; }
  virtual float GetAxisInternal(std::string_view) const { return 0; }
  virtual float GetAxisRawInternal(std::string_view) const { return 0; }
};

/// The actions that one player's on-screen controls feed.
class MappedInput : public PlayerInputBase {
 public:
  int playerID = 0;
  float h = 0, v = 0;  ///< this frame's two axes

  void Awake() override;
  void Update() override;

 private:
  bool IsInputReadyInternal() const override { return static_cast<bool>(player); }
  bool GetButtonInternal(std::string_view name) const override;
  bool GetButtonDownInternal(std::string_view name) const override;
  bool GetButtonUpInternal(std::string_view name) const override;
  float GetAxisInternal(std::string_view name) const override;
  float GetAxisRawInternal(std::string_view name) const override;

  Ref<InputMap> player;
};

}  // namespace carbox
