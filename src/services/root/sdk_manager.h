#pragma once

#include "engine/core/resources.h"
#include "services/latest_instance.h"

namespace carbox {

class AuthMgr;

/// The root of the publishing layer. It outlives every scene, holds the layer's objects and logs in to the channel.
class SDKManager : public LatestInstance<SDKManager> {
 public:
  Ref<AuthMgr> authMgr;
  Prefab KestroveSDK;
  /// For the builds of other channels.
  Prefab OppoSDK, VivoSDK, XiaomiSDK, HuaweiSDK, _4399_SDK, JiuYou;

  void CreateSDK(const Prefab& sdk);
  /// Starts the real-name check.
  void StartAuth();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Routine LoginAfterFirstFrame();
};

}  // namespace carbox
