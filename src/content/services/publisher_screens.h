#pragma once

#include "engine/core/game_object.h"

namespace carbox {
class KVScreenADCanvas;
}

namespace carbox::content {

/// The templates that the publishing layer opens by name: the real-name, notice, exit and store-prompt panels and the
/// dummy banner.
void RegisterPublisherScreens();

/// The canvas of the consent pop-up.
void AddSdkCanvas(GameObject& parent);

/// The hidden canvas on which house adverts show.
KVScreenADCanvas& AddHouseAdvertCanvas(GameObject& parent);

}  // namespace carbox::content
