#pragma once

#include "engine/animation/tween.h"
#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"
#include "modes/levels/level_types.h"

namespace carbox {

class GameVideoButton;

/// Holds a failed run paused and offers to continue it, for keys or a video, once for each way of failing.
class RelivePanel : public Component {
 public:
  static constexpr int needCoinCount = 2;  ///< keys

  Ref<ui::Text> titleText, coinText;
  Ref<ui::Image> timeBar;
  Ref<ui::CanvasGroup> canvasGroup;
  Ref<GameVideoButton> videoButton;
  Ref<ui::RectTransform> pane;  ///< the offer's box, beside which the circling camera keeps the car in view
  float waitTime = 10;  ///< real seconds that the offer stands

  /// Goes straight to the result when there is nothing to offer.
  void Show();
  void CoinButton();
  void CancleButton();
  void VideoSuccess();
  void Relive();
  void Hide() { Object().SetActive(false); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  int& ReliveTimes();

  float remainTime = 0;
  Tween alphaTweener;
  std::array<int, static_cast<size_t>(GameFailType::Count)> reliveTypeTimes{};
};

}  // namespace carbox
