#pragma once

#include <span>

#include "engine/audio/audio_source.h"
#include "foundation/templates/singleton.h"

namespace carbox {

/// Plays a game scene's signal sounds, by name from "Sounds/Game/". Without one in the scene, nothing plays.
class GameSoundManager : public SingletonBehaviour<GameSoundManager> {
 public:
  Ref<AudioSource> audioSource;

  static void PlayOneShot(std::string_view soundName);
  static void PlayOneShot(AudioClipPtr audioClip);
  /// Replaces the running clip; a missing one just stops it.
  static void PlayClip(std::string_view soundName);
  static void PlayClip(AudioClipPtr audioClip);
  static void PlayOneShotRandom(std::span<const AudioClipPtr> audioClipList);

  // The stored switches; all are on at first.
  static bool EnvironmentSoundOpen();
  static bool VehicleSoundOpen();
  static bool NavigationSoundOpen();
  static void SetEnvironmentSoundOpen(bool open);
  static void SetVehicleSoundOpen(bool open);
  static void SetNavigationSoundOpen(bool open);

 private:
  // The switches as last read or written; -1 until they are first read.
  static inline int environmentSoundOpenInt = -1, vehicleSoundOpenInt = -1, navigationSoundOpenInt = -1;
};

/// Names a sound that belongs to its object; showing the object plays nothing.
class PlaySfxOnEnable : public Component {
 public:
  std::string sfx;
};

}  // namespace carbox
