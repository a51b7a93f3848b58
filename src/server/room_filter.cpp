/*
 * Turns the text filter of a lobby into properties and tests a room's properties against such a
 * set.
 */
#include "server/room_filter.h"

#include "engine/core/text.h"

namespace carbox::server {

std::optional<net::Properties> ParseRoomFilter(std::string_view filter) {
  const size_t equals = filter.find('=');
  if (equals == filter.npos) return {};
  const std::string_view key = Trim(filter.substr(0, equals)), quoted = Trim(filter.substr(equals + 1));
  const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  if (key.empty() || !std::all_of(key.begin(), key.end(), isNameCharacter)) return {};
  // The first quote after the opening one must be the last character: `'a'b'` and a lone `'` are
  // refused, while `''` gives an empty text.
  if (quoted.size() < 2 || quoted.front() != '\'' || quoted.find('\'', 1) != quoted.size() - 1) return {};
  return net::Properties{{{std::string(key), std::string(quoted.substr(1, quoted.size() - 2))}}};
}

bool HasAll(const net::Properties& properties, const net::Properties& expected) {
  // An empty `expected` matches everything.
  return std::all_of(expected.values.begin(), expected.values.end(), [&](const auto& wanted) {
    const auto found = properties.values.find(wanted.first);
    return found != properties.values.end() && found->second == wanted.second;
  });
}

}  // namespace carbox::server
