#pragma once

#include "services/latest_instance.h"

namespace carbox {

/// Asks the player to accept the privacy policy and the user agreement. Accepting is stored; declining quits.
class PrivacyPopUp : public Component {
 public:
  /// Shows it on the SDK canvas, unless the player has accepted before.
  static void Show();
  static bool HaveAgree();
  static void SetHaveAgree(bool value);
  static void ToAgree() { isAgree = true; }

  /// Whether this run has seen that the player agrees.
  static inline bool isAgree = false;

  void ToShow() { Object().SetActive(true); }
  void OKButton();
  void CancleButton();
};

/// The publishing layer's own canvas, above the game's.
class KVSDKCanvas : public LatestInstance<KVSDKCanvas> {
 public:
  Ref<PrivacyPopUp> privacyPopUp;
};

}  // namespace carbox
