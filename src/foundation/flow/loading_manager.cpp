#include "foundation/flow/loading_manager.h"

#include "engine/core/scenes.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace carbox {

void LoadingManager::ChangeScene(std::string sceneName, float delayTime) {
  StopAllRoutines();
  StartRoutine(Switch(std::move(sceneName), delayTime));
}

void LoadingManager::Show() {
  Time::SetScale(1);  // a pause that began during the delay would stall the load
  Scenes::Load("TransitionScene");
}

Routine LoadingManager::Switch(std::string sceneName, float delayTime) {
  switching = true;
  co_await RealSeconds(delayTime);
  Show();
  co_await NextFrame();
  co_await NextPhysicsStep();

  // A load that something else has replaced, such as a room's, never reports done.
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneName);
  while (load && !load->isDone && Scenes::IsLoading()) {
    if (TransitionController* screen = TransitionController::Instance()) screen->UpdateProgress(load->progress);
    co_await NextFrame();
  }
  switching = false;
}

void TransitionController::Update() {
  constexpr float kEasingRate = 5;  // a second
  currentPer = Lerp(currentPer, targetPer, Time::Delta() * kEasingRate);
  progressText->SetText(fmt::format("加载中 {}%（不消耗流量）", FormatFixed(currentPer * 100, 1)));
  bar->fillAmount = currentPer;
  truckRect->SetAnchoredPosition({canvasRect->Width() * currentPer, truckRect->AnchoredPosition().y});
}

}  // namespace carbox
