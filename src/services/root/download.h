#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace carbox {

class Texture;

/// Fetches a picture of limited size from an http(s) address into `texture`, which must live as long as the routine.
/// A failure is logged and leaves `texture` as it was.
Routine DownloadPicture(std::string url, std::shared_ptr<Texture>* texture);

}  // namespace carbox
