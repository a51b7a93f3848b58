#pragma once

#include <optional>

#include "engine/net/value.h"

namespace carbox::server {

/// Reads a lobby filter, `key = 'text'`, as the properties that a room must have. Anything else gives none.
std::optional<net::Properties> ParseRoomFilter(std::string_view filter);

bool HasAll(const net::Properties& properties, const net::Properties& expected);

}  // namespace carbox::server
