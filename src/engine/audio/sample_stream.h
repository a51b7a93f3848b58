#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace carbox {

/// Mono sound that is made, or arrives, while it plays. Nothing here may block.
class SampleStream {
 public:
  virtual ~SampleStream() = default;

  /// Takes in what has arrived, and answers how many seconds could be read now.
  virtual float Poll() = 0;
  virtual int SampleRate() const = 0;
  /// Fills as much of `samples` as it can and answers how much that was.
  virtual size_t Read(std::span<int16_t> samples) = 0;
  /// Why no more will arrive; empty while more may.
  virtual std::string Ended() const { return {}; }
};

}  // namespace carbox
