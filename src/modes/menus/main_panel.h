#pragma once

#include "foundation/panels/menu_base_view.h"

namespace carbox {

class CarEnginePanel;
class CarRefitPanel;
class TruckFactoryColorPane;

/// The main menu.
class MainPanel : public MenuBaseView {
 public:
  Ref<GameObject> mainGo;   ///< the page's content, which the refit views take the place of
  Ref<GameObject> shopNew;  ///< marks the shop while a car is affordable
  Ref<TruckFactoryColorPane> colorPanel;
  Ref<CarEnginePanel> enginpanel;
  Ref<CarRefitPanel> repanel;

  // The gift button: `receiveAward` while a gift is left, then `receiveBtn`.
  Ref<GameObject> receiveAward, receiveBtn;
  Ref<GameObject> awardImg, awardImg1;  ///< money, and the mystery gift
  Ref<ui::Text> awardLab, receiveTime;

  void StartButton();
  void PaintingButton();
  void CarShopButton();
  void SettingButton();
  void onShowcolorPanel();
  void onShowEnginPanel();
  void onShowRefiPanel();
  void onShowsusPanel() {}
  void onShowReceive();

  /// Brings the content back after a refit view.
  void onShowMainview();
  /// Refreshes the markers of affordable cars, here and in the shop.
  void onCheckShopPoint();
  /// Refreshes the gift button.
  void onShowReceInfo();

  void Start() override { onShowMainview(); }

 private:
  void Timer();
};

}  // namespace carbox
