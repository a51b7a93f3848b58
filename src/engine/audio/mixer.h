#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"

namespace carbox {

/// Keeps the list of playing sounds and, when there is a device, gives the audible ones an OpenAL source each.
/// Reached as `Shared<Mixer>()`; outside this folder only the window needs it.
class Mixer : public Tracked {
 public:
  struct Sound {
    AudioClipPtr clip;
    Ref<AudioSource> source;  ///< never set for a free one-shot
    bool isRunningClip = false;
    float volume = 1, pitch = 1;
    std::optional<Vec3> position;  ///< of a free one-shot in the world
    float played = 0;              ///< seconds of the clip
    unsigned voice = 0;
  };

  Mixer();
  ~Mixer() override;

  /// Until this has succeeded, the game is silent.
  bool OpenDevice();
  bool HasDevice() const { return hasDevice; }
  /// Makes the clip's samples now rather than when it is first heard, so that a loading screen pays for them instead
  /// of a frame of play. Without a device it does nothing.
  void Prepare(AudioClip& clip) {
    if (hasDevice) BufferOf(clip);
  }

  void Start(Sound sound);
  void Stop(const AudioSource& source, bool oneShotsToo);
  bool IsPlaying(const AudioSource& source) const;

  float masterVolume = 1;
  bool paused = false;
  std::vector<Ref<AudioListener>> listeners;

 private:
  /// A sound as the listener hears it now.
  struct Heard {
    float gain, pitch;
    bool loop;
    Vec3 direction;  ///< in the listener's frame; zero for both ears alike
  };

  void Advance();
  Heard Hear(const Sound& sound, const GameObject* ears) const;
  void Voice(Sound& sound, const Heard& heard);
  static void Silence(Sound& sound);
  static unsigned BufferOf(AudioClip& clip);

  bool hasDevice = false;
  std::vector<Sound> sounds;
};

}  // namespace carbox
