#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace carbox {

/// Plays one running clip, and any number of one-shots over it. Its fields may change while it plays.
///
/// Without a sound device it keeps time just the same. Sounds in the world fall silent while the game is paused.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  bool spatial = false;     ///< heard from the object's place, not evenly in both ears
  float minDistance = 4;    ///< m; full volume within this
  float maxDistance = 120;  ///< m; silent beyond this

  /// Starts `clip` from its beginning.
  void Play();
  /// Ends the running clip and the one-shots.
  void Stop();
  /// Whether the running clip is.
  bool IsPlaying() const;
  void PlayOneShot(AudioClipPtr sound, float volumeScale = 1);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

/// The ears: spatial sounds are heard from the one enabled last. Put it on the camera.
class AudioListener : public Component {
  void OnEnable() override;
};

namespace Audio {

float MasterVolume();
void SetMasterVolume(float volume);
/// Holds every sound where it is.
void SetPaused(bool paused);
/// One-shots that need no source, and play on through a scene change.
void Play(AudioClipPtr clip, float volume = 1, float pitch = 1);
void PlayAt(AudioClipPtr clip, Vec3 position, float volume = 1, float pitch = 1);

}  // namespace Audio

}  // namespace carbox
