#pragma once

#include "engine/audio/sample_stream.h"

namespace carbox {

/// Keeps the sound device fed from a stream. Without a device it drains the stream at the same pace.
class StreamOutput {
 public:
  StreamOutput();
  StreamOutput(const StreamOutput&) = delete;
  ~StreamOutput();

  /// Call once a frame. False when the stream could not keep up and the sound has run out.
  bool Feed(SampleStream& stream, float volume);

 private:
  unsigned voice = 0;
};

}  // namespace carbox
