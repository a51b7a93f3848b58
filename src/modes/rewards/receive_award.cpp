/*
 * Shows the gift ladder and pays out a step for each video watched. onInit slides the box in,
 * refreshes the cards and, a second later, lets getAward start the first video. The button's
 * success event leads to VideoSuccess, which pays the step, marks it as claimed in
 * ReceiveDataManager and then refreshes the cards and the main menu. Slides use unscaled time, so
 * they also run while the game is paused.
 */
#include "modes/rewards/receive_award.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/tweens.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/popups/pop_up_panel.h"
#include "foundation/utility/game_tool.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/menus/main_panel.h"
#include "services/analytics/kv_analyst.h"
#include "services/video/game_video_button.h"

namespace carbox {
namespace {

constexpr Vec2 kOffScreen{0, 1500};
constexpr float kSlideInSeconds = 0.6f, kSlideOutSeconds = 0.5f;
constexpr int kMysteryKeys = 10;

bool IsOpen(int step) { return ReceiveDataManager::GetReceiveAwardState(step) == GiftState::Open; }

}  // namespace

void ReceiveAwardItem::onInit(const ReceiveAwardData& data) {
  const int step = data.id;
  const bool mystery = step == ReceiveDataManager::kMysteryStep;
  // A step is locked while the one before it is open. With steps 0 and 1 claimed, those two get
  // the tick, step 2 the frame, and steps 3 and 4 the lock. Step 0 has no predecessor, hence the
  // test for step > 0.
  const bool locked = IsOpen(step) && step > 0 && IsOpen(step - 1);
  moneyTx->SetText(mystery ? "神秘礼包" : fmt::format("X{}", data.openNum));
  chaopiaoIcon->SetActive(!mystery);
  goodsIcon->SetActive(mystery);
  duihaoImg->SetActive(!IsOpen(step));
  suoImg->SetActive(locked);
  nextFrame->SetActive(IsOpen(step) && !locked);
}

std::optional<ReceiveAwardData> ReceiveAward::getData(int id) {
  std::optional<ReceiveAwardData> found;
  if (const auto* table = ReceiveAwardConfig::Instance())
    for (const ReceiveAwardData& row : table->ReceiveListConfig)
      if (row.id == id) found = row;
  if (!found) Log::Error("礼包表缺少第 {} 级", id);
  return found;
}

std::string ReceiveAward::UpdateTime(int64_t inputTime) {
  return GameTool::TimeToStringHMS(static_cast<float>(inputTime));
}

void ReceiveAward::OnEnable() { videoButton->videoSuccess.Subscribe(*this, &ReceiveAward::VideoSuccess); }

void ReceiveAward::OnDisable() {
  if (videoButton) videoButton->videoSuccess.Unsubscribe(*this);
  // Without a name this drops both the countdown tick and a pending getAward, so neither fires on
  // a hidden pop-up.
  CancelInvoke();
}

void ReceiveAward::onInit() {
  Object().SetActive(true);
  // A slide-out may still be running when the pop-up is opened again. Left alive, it would pull
  // the box away and hide the pop-up when it completes.
  slide.Kill();
  listTransform->SetAnchoredPosition(kOffScreen);
  slide = tween::Slide(*listTransform, {}, kSlideInSeconds).Unscaled();
  onRefresh();
  Invoke(
      1, [this] { getAward(); }, "getAward");
}

void ReceiveAward::onClose() {
  // Keeps the first video from starting by itself while the box slides out.
  CancelInvoke("getAward");
  slide.Kill();
  // The object stays active until the slide ends, as the box would otherwise vanish at once. The
  // time scale is then set to 1, whatever it was before.
  slide = tween::Slide(*listTransform, kOffScreen, kSlideOutSeconds).Unscaled().OnComplete([this] {
    onHide();
    Time::SetScale(1);
  });
}

void ReceiveAward::getAward() {
  // Only a ladder whose first step is open starts a video unasked; the later steps wait for the
  // button.
  if (IsOpen(0) && !videoButton->VideoWait()) videoButton->VideoButton();
}

void ReceiveAward::onRefresh() {
  // Comes before the cards are drawn, so that they show the steps as opened again once the period
  // is over.
  ReceiveDataManager::ResetIfDue();
  onShowList();
  Timer();
}

void ReceiveAward::onShowList() {
  // The button goes away when the last step is claimed, and returns after the reset.
  videoButton->Object().SetActive(ReceiveDataManager::FirstOpenStep().has_value());
  // A card belongs to the step of its position in itemList. Cards for which the table has no row
  // are hidden.
  for (int step = 0; step < std::ssize(itemList); ++step) {
    const auto row = getData(step);
    itemList[step]->Object().SetActive(row.has_value());
    if (row) itemList[step]->onInit(*row);
  }
}

void ReceiveAward::Timer() {
  const int64_t left = ReceiveDataManager::SecondsToReset();
  timeLab->SetText(left > 0 ? "重置倒计时:" + UpdateTime(left) : "");
  // Opening, claiming and ticking all come through here, so the old tick is dropped to keep a
  // single one pending.
  CancelInvoke("Timer");
  // Each tick refreshes the cards too, so the ladder starts over in front of the player when its time comes.
  if (left > 0)
    Invoke(
        1, [this] { onRefresh(); }, "Timer");
}

void ReceiveAward::VideoSuccess() {
  const int step = ReceiveDataManager::FirstOpenStep().value_or(0);
  if (step == ReceiveDataManager::kMysteryStep) {
    PlayerDataManager::AddKey(kMysteryKeys);
    PopUpPanel::Show(fmt::format("恭喜获得{}钥匙", kMysteryKeys));
  } else if (const auto row = getData(step)) {
    PlayerDataManager::AddMoney(row->openNum);
    PopUpPanel::Show("领取成功");
  }
  // Has to precede both refreshes below, which look for the first open step. It also runs when the
  // step has no row, so the ladder moves on without a payment.
  ReceiveDataManager::Claim(step);
  onRefresh();
  if (const MenuCanvas* menu = MenuCanvas::Instance(); menu && menu->mainPanel) menu->mainPanel->onShowReceInfo();
  KVAnalyst::EventAddTime("VideoFreeGift");
}

}  // namespace carbox
