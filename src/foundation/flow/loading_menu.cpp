/*
 * Holds the boot screen until a timer leads on to the menu. Start sets a long one as a fallback,
 * and the publisher record, once it arrives, asks for a much shorter one.
 */
#include "foundation/flow/loading_menu.h"

#include "engine/core/log.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/settings/setting_units.h"
#include "services/prompts/popup_manager.h"
#include "services/record/interface_manager.h"

namespace carbox {
namespace {

// Seconds that the boot screen stays up.
constexpr float kAfterRecord = 3, kAfterRecordInReview = 4, kWithoutRecord = 30;

}  // namespace

void LoadingMenu::Start() {
  SettingSliderUnit::ApplySoundValue();
  if (auto* publisher = InterfaceManager::Instance())
    publisher->onInterfaceFinish.Subscribe(*this, &LoadingMenu::OnInterfaceFinish);
  // Without a publisher instance this is the timer that opens the menu.
  Invoke(
      kWithoutRecord, [this] { GotoMainScene(); }, "GotoMainScene");
}

void LoadingMenu::OnInterfaceFinish(const KestroveInterface& record) {
  Log::Info("+++++++++++++LoadingInterfaceFinish");
  // A status of 0 waits 4 s, any other 3 s.
  const float delay = record.market_reviwed_status != 0 ? kAfterRecord : kAfterRecordInReview;
  Invoke(
      delay, [this] { GotoMainScene(); }, "GotoMainScene");
}

void LoadingMenu::GotoMainScene() {
  // The fallback and the record can both lead here; only the first call goes through.
  if (std::exchange(isGo, true)) return;
  Log::Info("+++++++++++++GotoMainScene");
  if (auto* publisher = InterfaceManager::Instance()) publisher->onInterfaceFinish.Unsubscribe(*this);
  if (auto* prompts = PopupManager::Instance()) prompts->ShowUpdate();
  Log::Info("+++++++++++++UpDate");
  GameSceneManager::EnterMenuScene();
  Log::Info("+++++++++++++EnterMenuScene");
}

}  // namespace carbox
