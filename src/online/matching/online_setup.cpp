/*
 * Links the online screens to the player's car, the canvas and the room errors. Opening the lobby
 * copies its template under the opener's canvas and then starts the page manager, while the hint
 * functions keep no state and only turn an error code into text for the player.
 */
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
  // Both lookups are tested before anything is made, so a failed opening leaves no half-built
  // lobby behind.
  if (!prefab || !canvas) {
    Log::Error("The room lobby cannot be opened here.");
    return nullptr;
  }
  GameObject& root = Instantiate(prefab, &canvas->Object());
  if (auto* pager = root.Get<MatchingUIMgr>()) pager->Init();
  return &root;
}

const char* DisconnectHint(net::DisconnectCause cause) {
  switch (cause) {
    case net::DisconnectCause::WrongVersion: return "请更新游戏后再联机";
    case net::DisconnectCause::ServerFull: return "服务器人数已满，请稍后再试";
    case net::DisconnectCause::TooSlow: return "网络太慢，跟不上房间，请稍后再试";
    case net::DisconnectCause::NoAnswer: return "服务器没有回应，请稍后再试";
    default: return "无法连接服务器";
  }
}

const char* JoinHint(net::Refusal reason) {
  switch (reason) {
    case net::Refusal::RoomFull: return "房间人数已满";
    case net::Refusal::Busy: return "服务器繁忙，请稍后再试";
    default: return "加入房间失败";
  }
}

}  // namespace carbox::online
