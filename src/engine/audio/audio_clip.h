#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace carbox {

/// A mono sound. Its samples, in -1..1, are made the first time that they are needed, so a silent run makes none.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  using Fill = std::function<void(std::span<float> samples)>;

  /// `fill` gets `seconds` of silence to write into.
  AudioClip(float seconds, Fill fill);
  AudioClip(const AudioClip&) = delete;
  ~AudioClip();

  /// A clip whose sample at each moment is `wave(seconds)`, called in order.
  static std::shared_ptr<AudioClip> Synthesize(float seconds, std::function<float(float time)> wave);

  float Length() const { return length; }
  std::vector<float> Render() const;

 private:
  friend class Mixer;

  float length;
  Fill fill;
  unsigned buffer = 0;  ///< on the device, once played
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace carbox
