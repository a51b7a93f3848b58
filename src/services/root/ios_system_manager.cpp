/*
 * Keeps what the native layer reports about the app and the device, and makes the first component
 * to wake the shared instance.
 */
#include "services/root/ios_system_manager.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace carbox {

std::string iOSSystemManager::GetAppID() { return Settings::Text("app.storeId"); }

void iOSSystemManager::Awake() {
  if (!instance) instance = this;
  Object().SetName("iOSSystemManager");  // the native layer addresses its answers by this name
}

void iOSSystemManager::_OnAppNameGet(std::string name) {
  // The parameter is empty or unspecified after the move, so the log line reads the member.
  appName = std::move(name);
  Log::Info("_OnAppNameGet = {}", appName);
}

void iOSSystemManager::_OnAppVersionGet(std::string version) {
  appVersion = std::move(version);
  Log::Info("_OnAppVersionGet = {}", appVersion);
}

void iOSSystemManager::_OnDeviceIDGet(std::string id) {
  deviceID = std::move(id);
  Log::Info("_OnDeviceIDGet = {}", deviceID);
}

}  // namespace carbox
