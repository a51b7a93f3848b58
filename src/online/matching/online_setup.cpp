#include "online/matching/online_setup.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "online/matching/matching_ui_base.h"
#include "vehicle/catalogue/car_config.h"

namespace carbox::online {

void PrepareOnlineCar() { CarConfig::SetCurrentCarData(); }

GameObject* OpenRoomUI(GameObject& opener) {
  const Prefab prefab = Resources::FindPrefab(kRoomUIPrefab);
  auto* canvas = opener.GetInParent<ui::Canvas>();
  if (!prefab || !canvas) {
    Log::Error("The room lobby cannot be opened here.");
    return nullptr;
  }
  GameObject& root = Instantiate(prefab, &canvas->Object());
  if (auto* pager = root.Get<MatchingUIMgr>()) pager->Init();
  return &root;
}

}  // namespace carbox::online
