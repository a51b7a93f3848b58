/*
 * Applies the stored shadow setting to the listed lights and dims lens flares by distance.
 */
#include "world/environment/lights.h"

#include "engine/render/effects/lens_flare.h"
#include "engine/store/object_store.h"
#include "services/root/device_info_manager.h"

namespace carbox {
namespace {
constexpr std::string_view kShadowKey = "ShadowLightOpen";
}

// Until a choice is stored, shadows are on except on low devices.
bool LightShadowController::ShadowOpen() { return ObjectStore::Load(kShadowKey, !DeviceInfoManager::IsLowDevice()); }

void LightShadowController::SetShadowOpen(bool open) {
  // Saved first, because each Reflash reads the setting back from the store.
  ObjectStore::Save(kShadowKey, open);
  ReflashAll();
}

void LightShadowController::ReflashAll() {
  for (const Ref<LightShadowController>& controller : All()) controller->Reflash();
}

void LightShadowController::Reflash() {
  if (auto* theLight = Object().Get<Light>()) theLight->shadows = ShadowOpen() ? lightShadows : LightShadows::None;
}

void FlareDistanceController::ReflashBrightness(float dis) {
  constexpr float kNearest = 0.1f, kFarthest = 200;  // m
  auto* lensFlare = Object().Get<LensFlare>();
  if (!lensFlare || dis <= kNearest) return;
  // With the default values, 10 m gives 1.3, capped to 0.7, and 26 m gives 0.5.
  lensFlare->brightness = dis > kFarthest ? 0 : std::min(maxBrightness, baseBrightness / dis);
}

}  // namespace carbox
