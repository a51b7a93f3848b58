#pragma once

#include "foundation/templates/singleton.h"

namespace carbox {

class AdLoadPopUp;
class BuyEnergyPopUp;
class CoinShopPopUp;
class KeyShopPopUp;
class LightShakePopup;
class PaintingCardPopUp;
class PopItemUpPanel;
class PopUpPanel;
class PopUpTwoButtonPanel;
class RoundPopup;
class VideoRoundPopup;

/// The pop-ups that any scene may open. They lie above every other canvas.
class PublicCanvas : public SingletonBehaviour<PublicCanvas> {
 public:
  Ref<PopUpPanel> popUpPanel;
  Ref<PopItemUpPanel> popItemUpPanel;
  Ref<PopUpTwoButtonPanel> popUpTwoButtonPanel;
  Ref<RoundPopup> roundPopup;
  Ref<VideoRoundPopup> videoRoundPopup;
  Ref<LightShakePopup> lightShakePopup;
  Ref<BuyEnergyPopUp> buyEnergyPopUp;
  Ref<CoinShopPopUp> coinShopPopUp;
  Ref<KeyShopPopUp> keyShopPopUp;
  Ref<AdLoadPopUp> adLoadPopUp;
  Ref<PaintingCardPopUp> paintingCardPopUp;

  /// One of the pop-ups; none without a public canvas: `PublicCanvas::Find(&PublicCanvas::roundPopup)`.
  template <class T>
  static T* Find(Ref<T> PublicCanvas::*popUp) {
    return Instance() ? (Instance()->*popUp).Get() : nullptr;
  }
  /// Whether the screen is 4:3 or narrower.
  static bool IsPad();

  void Start() override;

 private:
  void ReportSaveTrouble();
};

}  // namespace carbox
