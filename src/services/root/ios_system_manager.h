#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// What a phone's native layer tells about the app and the device. Where there is none, the queries get no answer.
class iOSSystemManager : public Component {
 public:
  /// The first to wake.
  static iOSSystemManager* Instance() { return instance.Get(); }
  /// The app's store id.
  static std::string GetAppID();

  std::string appiTunesID;
  std::string appName, appVersion, carrierName, deviceID;
  Vec2 uiScreenSize{0, 0};

  // Queries
  void GetAppInfo() {}
  void GetCarrier() {}
  void checkATT() {}
  void ShakeLight() {}
  float GetScreenX() const { return 0; }
  float GetScreenY() const { return 0; }

  // The native layer's answers
  void _OnCarrierGet(std::string name) { carrierName = std::move(name); }
  void _OnAppNameGet(std::string name);
  void _OnAppVersionGet(std::string version);
  void _OnDeviceIDGet(std::string id);

  void Awake() override;

 private:
  static inline Ref<iOSSystemManager> instance;
};

}  // namespace carbox
