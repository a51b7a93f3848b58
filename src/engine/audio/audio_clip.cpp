/*
 * Describes a sound by its length and a function that fills in its samples, which runs at each
 * call of Render.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace carbox {

AudioClip::AudioClip(float seconds, Fill fillSamples) : length(seconds), fill(std::move(fillSamples)) {}

AudioClip::~AudioClip() {
  // Without a current OpenAL context the delete call has nothing to act on, so it is skipped.
  if (buffer != 0 && alcGetCurrentContext()) alDeleteBuffers(1, &buffer);
}

AudioClipPtr AudioClip::Synthesize(float seconds, std::function<float(float)> wave) {
  return std::make_shared<AudioClip>(seconds, [wave = std::move(wave)](std::span<float> samples) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = wave(static_cast<float>(i) / kSampleRate);
  });
}

std::vector<float> AudioClip::Render() const {
  std::vector<float> samples(std::lround(length * kSampleRate));
  fill(samples);
  return samples;
}

}  // namespace carbox
