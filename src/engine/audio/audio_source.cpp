/*
 * Turns calls on a source, a listener or the free functions into entries and settings of the one
 * shared mixer, and keeps no state of its own. A sound started here is only listed; it is first
 * heard, and its clock first moves, in the mixer's next Advance.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/core/world.h"

namespace carbox {

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  // False spares the one-shots: playing again restarts only the running clip.
  Shared<Mixer>().Stop(*this, false);
  Shared<Mixer>().Start({.clip = clip, .source = this, .isRunningClip = true});
}

void AudioSource::PlayOneShot(AudioClipPtr sound, float volumeScale) {
  if (IsActiveAndEnabled()) Shared<Mixer>().Start({.clip = std::move(sound), .source = this, .volume = volumeScale});
}

void AudioSource::Stop() { Shared<Mixer>().Stop(*this, true); }
bool AudioSource::IsPlaying() const { return Shared<Mixer>().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

// Goes to the back, where Advance looks for the ears. Advance also drops disabled listeners, so
// none has to sign off.
void AudioListener::OnEnable() { Shared<Mixer>().listeners.push_back(this); }

float Audio::MasterVolume() { return Shared<Mixer>().masterVolume; }
void Audio::SetMasterVolume(float volume) { Shared<Mixer>().masterVolume = Clamp01(volume); }
void Audio::SetPaused(bool paused) { Shared<Mixer>().paused = paused; }

void Audio::Play(AudioClipPtr clip, float volume, float pitch) {
  Shared<Mixer>().Start({.clip = std::move(clip), .volume = volume, .pitch = pitch});
}

void Audio::PlayAt(AudioClipPtr clip, Vec3 position, float volume, float pitch) {
  Shared<Mixer>().Start({.clip = std::move(clip), .volume = volume, .pitch = pitch, .position = position});
}

}  // namespace carbox
