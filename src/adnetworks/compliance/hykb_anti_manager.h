#pragma once

#include "services/latest_instance.h"

namespace carbox {

/// The bridge to the HaoYouKuaiBao channel's anti-addiction SDK. It also leaves the game on the back key.
class HykbAntiManager : public LatestInstance<HykbAntiManager> {
 public:
  /// Instantiates the template "HYKBManager" under `parent`.
  static GameObject& CreateSDK(GameObject& parent);
  /// 1 upright, 0 in landscape.
  static int ScreenOrientation();

  std::string GameID, defaultPassword, contact;

  void InitSDK();

  void Start() override { InitSDK(); }
  void Update() override;
  void OnDestroy() override;
};

}  // namespace carbox
