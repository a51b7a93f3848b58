#pragma once

#include <memory>

#include "engine/audio/sample_stream.h"

namespace carbox {

/// The MP3 stream at a web address. A bad address gives a stream that has ended.
std::unique_ptr<SampleStream> OpenMp3Stream(const std::string& url);

}  // namespace carbox
