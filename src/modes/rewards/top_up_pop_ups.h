#pragma once

#include "foundation/popups/pop_up_panel.h"

namespace carbox {

class GameVideoButton;

/// A pop-up that tops up a currency for a rewarded video. Each static Show does nothing without the public canvas.
class TopUpPopUp : public PopUpBase {
 public:
  Ref<ui::Text> countText;
  Ref<GameVideoButton> videoButton;

  void ToShow();
  void CloseButton() { Close(); }
  virtual void VideoSuccess() = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual int Amount() const = 0;
};

class CoinShopPopUp : public TopUpPopUp {
 public:
  static void Show();
  static int FreeCoinCount();
  void VideoSuccess() override;

 private:
  int Amount() const override { return FreeCoinCount(); }
};

class KeyShopPopUp : public TopUpPopUp {
 public:
  static void Show();
  static int FreeKeyCount();
  void VideoSuccess() override;

 private:
  int Amount() const override { return FreeKeyCount(); }
};

class BuyEnergyPopUp : public TopUpPopUp {
 public:
  static void Show();
  static int VideoAddEnergyCount();
  void VideoSuccess() override;

 private:
  int Amount() const override { return VideoAddEnergyCount(); }
};

}  // namespace carbox
