#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

/// A self-contained rewarded-video button that pays keys. It hides in review mode.
class FreeVideoButton : public Component {
 public:
  Ref<ui::Text> countText;
  int getCount = 1;  ///< keys a video

  void VideoButton();
  void VideoSuccess();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline bool videoWait = false;  ///< shared, so that one video pays once however many buttons there are
};

}  // namespace carbox
