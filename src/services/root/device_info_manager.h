#pragma once

namespace carbox {

/// The class of the device, which decides the defaults of costly effects.
class DeviceInfoManager {
 public:
  /// Every device counts as low-end, so that the game starts smooth everywhere.
  static bool IsLowDevice() { return true; }
};

}  // namespace carbox
