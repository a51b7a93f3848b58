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
  /// Resumes the game at full speed, also if it was paused before the video. Does nothing when the overlay is not up.
  void ToHide();
  /// The way out when a video never reports back; it works after three seconds.
  void TouchScreen();

  void Update() override;

 private:
  float showTime = 0;  ///< s of real time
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
