#pragma once

#include "foundation/templates/singleton.h"

namespace carbox {

/// Puts the car back on the road. Offline it is there only on timed levels and in free roam.
class ResetPositionButton : public SingletonBehaviour<ResetPositionButton> {
 public:
  static void SetActive(bool isShow);

  void TouchButton();

  void Start() override;
};

/// Starts the scene over, free of charge.
class ReplayButton : public Component {
 public:
  void Replay();
};

}  // namespace carbox
