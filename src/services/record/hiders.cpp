/*
 * Switches objects on and off by review mode, language, an online parameter, elapsed time or
 * visibility. The Start methods decide once, while HideWaitTime and InvisibleHide keep working
 * frame by frame.
 */
#include "services/record/hiders.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/renderer.h"
#include "foundation/localization/localization.h"
#include "services/analytics/kv_analyst.h"
#include "services/record/interface_manager.h"

namespace carbox {

void FakeHide::Start() { Object().SetActive(!InterfaceManager::IsFakeGame()); }

void EnglishHide::Start() { Object().SetActive(Localization::CurrentLanguage() == Localization::kChinese); }

void OnlineKeyHide::Start() { Object().SetActive(KVAnalyst::GetIntValue(Key, 0) != 0); }

void HideWaitTime::Update() {
  hideTime -= Time::RealDelta();
  if (hideTime <= 0) Object().SetActive(false);
}

void InvisibleHide::LateUpdate() {
  auto* renderer = Object().Get<Renderer>();
  if (!renderer) return;
  const auto& cameras = Shared<RenderList>().cameras;
  const bool visible = std::any_of(cameras.begin(), cameras.end(), [&](const auto& camera) {
    // A camera counts only if it draws this object's layer and its frustum touches the renderer's
    // bounds.
    return (camera->cullingMask & LayerBit(Object().Layer())) &&
           camera->GetFrustum().Intersects(renderer->WorldBounds());
  });
  // Stores the new state and compares it with the old, so the objects are touched only on a
  // change. The first sighting counts as one, since wasVisible starts false.
  if (std::exchange(wasVisible, visible) == visible) return;
  for (const auto& object : hideObjects) {
    if (object) object->SetActive(visible);
  }
}

}  // namespace carbox
