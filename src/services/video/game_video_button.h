#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Plays a rewarded video for the panel that carries it. The panel binds VideoButton to a button and pays in
/// `videoSuccess`, which only the one that was pressed raises, and only if it is still enabled.
class GameVideoButton : public Component {
 public:
  Event<> videoSuccess;

  void VideoButton() { videoWait |= StartVideo(); }
  void VideoSuccess() { videoSuccess(); }
  /// Whether this button started the video that is playing.
  bool VideoWait() const { return videoWait; }

  /// Starts a video and pauses the game under it, or tells the player that none is ready.
  static bool StartVideo();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void EndVideo(bool watched);

  bool videoWait = false;
};

}  // namespace carbox
