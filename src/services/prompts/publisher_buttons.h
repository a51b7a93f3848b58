#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

class Texture;

/// Opens the page on which the game is rated. It hides unless the publisher record asks for ratings.
class RateButton : public Component {
 public:
  void ToRate();

  void Start() override;
};

/// Tells the player the customer-service address.
class FeedBackButton : public Component {
 public:
  void TouchButton();
};

/// Shows the QR code that the online parameter "QRCodeURL" names.
class QRCodePopUp : public Component {
 public:
  Ref<ui::Image> qrCode;
  Ref<GameObject> showPane;

  void ToShow();
  void ToHide() { showPane->SetActive(false); }

  void Start() override { StartRoutine(Download()); }

 private:
  Routine Download();
};

}  // namespace carbox
