#pragma once

#include <vector>

#include "engine/core/settings.h"

namespace carbox::net {

/// The settings of the network, which the game and the room server read alike: the server's address and port and the
/// operator's key.
std::vector<SettingRule> SettingRules();

}  // namespace carbox::net
