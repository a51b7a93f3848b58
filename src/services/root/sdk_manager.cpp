/*
 * Sets up the publishing root on waking, then logs in to the channel once the first frame is over.
 */
#include "services/root/sdk_manager.h"

#include "adnetworks/compliance/auth_mgr.h"
#include "engine/input/input.h"
#include "services/root/kv_channel_manager.h"

namespace carbox {

void SDKManager::Awake() {
  KeepAcrossScenes(Object());
  // This override hides the base version, so the base has to be called by name for its own set-up
  // to run.
  LatestInstance::Awake();
  CreateSDK(KestroveSDK);
}

void SDKManager::CreateSDK(const Prefab& sdk) {
  // The new object becomes a child of this root; an unset prefab is ignored.
  if (sdk) Instantiate(sdk, &Object());
}

void SDKManager::Start() { StartRoutine(LoginAfterFirstFrame()); }

Routine SDKManager::LoginAfterFirstFrame() {
  co_await EndOfFrame();
  KVChannelManager::Login();
}

void SDKManager::Update() {
  if (Input::KeyPressed(Key::Menu) || Input::KeyPressed(Key::Escape) || Input::KeyPressed(Key::PhoneHome)) {
    KVChannelManager::Exit();
  }
}

void SDKManager::StartAuth() {
  if (authMgr) authMgr->Object().SetActive(true);
}

}  // namespace carbox
