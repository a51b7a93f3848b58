#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/fwd.h"
#include "modes/rewards/receive_data.h"

namespace carbox {

class GameVideoButton;

/// The card of one step of the gift ladder.
class ReceiveAwardItem : public Component {
 public:
  Ref<ui::Text> moneyTx;
  Ref<GameObject> suoImg, duihaoImg;        ///< the lock and the tick
  Ref<GameObject> chaopiaoIcon, goodsIcon;  ///< money, and the mystery gift
  Ref<GameObject> nextFrame;

  void onInit(const ReceiveAwardData& data);
};

/// The gift ladder's pop-up, whose one video button claims the steps in order.
class ReceiveAward : public Component {
 public:
  /// The step's row of the gift table; none, with an error in the log, when it has none.
  static std::optional<ReceiveAwardData> getData(int id);
  /// "05:59:59"
  static std::string UpdateTime(int64_t inputTime);

  std::vector<Ref<ReceiveAwardItem>> itemList;
  Ref<ui::Text> timeLab;
  Ref<ui::RectTransform> listTransform;  ///< the box that slides in
  Ref<GameVideoButton> videoButton;

  void onInit();
  void onShow() { onInit(); }
  void onRefresh();
  void onClose();
  void onHide() { Object().SetActive(false); }
  void VideoSuccess();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void onShowList();
  void Timer();
  /// Starts a fresh ladder's first video for the player.
  void getAward();

  Tween slide;
};

}  // namespace carbox
