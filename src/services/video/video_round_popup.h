#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Covers and pauses the game while a rewarded video plays.
class VideoRoundPopup : public Component {
 public:
  /// These do nothing without the public canvas.
  static void Show();
  static void Hide();

  void ToShow();
  /// Gives the game back the speed it had before the video, so that a paused game stays paused. Does nothing when the
  /// overlay is not up.
  void ToHide();
  /// The way out when a video never reports back; it works after three seconds.
  void TouchScreen();

  void Update() override;

 private:
  float showTime = 0;       ///< s of real time
  float lastTimeScale = 1;  ///< when the overlay went up
};

/// A plain busy overlay, which gives up after half a minute.
class RoundPopup : public Component {
 public:
  static void Show();
  static void Hide();

  void ToShow();
  void ToHide();
};

}  // namespace carbox
