#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Keeps the banner up while any of its kind is enabled. Going from one panel to the next does not drop it.
class KVADBannerShow : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { CheckHideBanner(); }

 private:
  static void CheckHideBanner();

  static inline int enabledCount = 0;
};

/// Takes the banner down at the end of its first frame, whoever wants it up.
class KVADBannerAlwaysHide : public Component {
 public:
  void Start() override { StartRoutine(HideAtEndOfFrame()); }

 private:
  static Routine HideAtEndOfFrame();
};

/// Asks for a splash advert when the player comes back after more than a minute.
class ApplicationFocusSpash : public Component {
 public:
  void OnApplicationPause(bool paused) override;

 private:
  int64_t lastDateTime = 0;  ///< local s since 1970
};

}  // namespace carbox
