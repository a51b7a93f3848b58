/*
 * Fills a reusable alert with text and buttons, and runs a spinner that closes itself. An alert
 * opens in two stages: the static Show sets everything up at once, while the manager activates the
 * screen and calls ViewWillAppear only at the next tween update. In that gap the caller may set
 * forceWaiting, which makes ViewWillAppear start a countdown that Update carries on. A button
 * press hides the alert and hands the button's index to the stored callback.
 */
#include "foundation/navigation/alert_controller.h"

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/utility/transform_util.h"

namespace carbox {
namespace {

constexpr float kButtonWidth = 300, kButtonGap = 50;
constexpr float kNarrowestRow = 320, kWidestRow = 900, kRowHeight = 100;
constexpr Vec2 kWindowWithButtons{1440, 900}, kPlainWindow{1000, 700};
constexpr float kCountdownSeconds = 6;
constexpr float kSpinSeconds = 0.75f, kGiveUpSeconds = 30;

}  // namespace

AlertController* AlertController::Show(std::string_view title, std::string_view content,
                                       std::function<void(int)> onButtonClick, bool cancelable,
                                       std::vector<std::string> btns) {
  UIManager* manager = UIManager::defaultManager.Get();
  AlertController* alert = manager ? manager->GetController<AlertController>() : nullptr;
  if (!alert) return nullptr;
  manager->Show<AlertController>();
  alert->title->SetText(title);
  alert->content->SetText(content);
  alert->onButtonClick = std::move(onButtonClick);
  alert->SetButtons(std::move(btns));
  alert->cancelBt->interactable = cancelable;
  // Clears what an earlier alert's caller may have set, so a countdown must be asked for after
  // each Show.
  alert->forceWaiting = false;
  return alert;
}

void AlertController::Close() { Manager().Hide<AlertController>(); }

void AlertController::SetButtons(std::vector<std::string> labels) {
  buttonList = std::move(labels);
  buttons.clear();
  titles.clear();
  const auto count = static_cast<float>(buttonList.size());
  // Two buttons need 50 + 2 * 300 = 650. One needs 300 and is widened to 320; three need 1000 and
  // are held to 900.
  const float width = std::max(count - 1, 0.f) * kButtonGap + count * kButtonWidth;
  hlg->SetSizeDelta({Clamp(width, kNarrowestRow, kWidestRow), kRowHeight});
  TransformUtil::RemoveAllChildren(hlg->Object());
  for (int i = 0; i < std::ssize(buttonList); ++i) {
    GameObject& object = Instantiate(buttonPrefab, &hlg->Object());
    buttons.push_back(object.Get<ui::Button>());
    titles.push_back(object.GetInChildren<ui::Text>());
    // The index is captured by value, so each button reports its own position in the labels.
    buttons.back()->onClick.Subscribe(*this, [this, i] { OnClick(i); });
    titles.back()->SetText(buttonList[i]);
  }
  window->SetSizeDelta(buttonList.empty() ? kPlainWindow : kWindowWithButtons);
}

void AlertController::OnClick(int idx) {
  Close();
  if (const auto action = onButtonClick) action(idx);  // a copy: it may show the alert again
}

void AlertController::ViewWillAppear(bool) {
  if (GameObject* found = GameObject::Find("VectorCanvas")) {
    lineCanvas = found;
    found->SetActive(false);
  }
  if (!forceWaiting) return;
  waitingTimer.Set(0);
  waitingTimer.InterpTo(1, kCountdownSeconds);
  // Locks the buttons before the first Update, so that they cannot be pressed as the alert
  // appears.
  RefreshButtons();
}

void AlertController::ViewWillDisappear(bool) {
  // Emptying the reference means that a repeated call does not activate the canvas a second time.
  if (GameObject* hidden = std::exchange(lineCanvas, {}).Get()) hidden->SetActive(true);
}

void AlertController::Update() {
  if (!forceWaiting || waitingTimer.IsDone()) return;
  waitingTimer.Advance(Time::Delta());
  RefreshButtons();
}

void AlertController::RefreshButtons() {
  const bool done = waitingTimer.IsDone();
  // The cast drops the fraction: with the timer at 0.5 the buttons read 5, and during the last
  // second 0.
  const int secondsLeft = static_cast<int>(kCountdownSeconds - waitingTimer.GetTimer());
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->interactable = done;
    titles[i]->SetText(done ? buttonList[i] : std::to_string(secondsLeft));
  }
}

void WaitingController::Show() {
  if (UIManager::defaultManager) UIManager::defaultManager->Show<WaitingController>();
}

void WaitingController::Hide() {
  if (UIManager::defaultManager) UIManager::defaultManager->Hide<WaitingController>();
}

void WaitingController::Start() {
  if (indicator) tween::Spin(*indicator, -kForward, 360, kSpinSeconds).SetEase(Ease::Linear).Loops(Tween::kForever);
}

void WaitingController::OnEnable() {
  tween::After(Object(), kGiveUpSeconds, [self = Ref(this)] {
    if (self) self->Close();
  });
}

// Cancels the pending timeout, which could otherwise cut short a later showing.
void WaitingController::OnDisable() { tween::KillAll(Object()); }

}  // namespace carbox
