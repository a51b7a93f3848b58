#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Announces an interstitial three seconds before it shows.
class AdLoadPopUp : public Component {
 public:
  /// Does nothing without the public canvas.
  static void Show();

  void ToShow();

 private:
  void ShowAD();
};

}  // namespace carbox
