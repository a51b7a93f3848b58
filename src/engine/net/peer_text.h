#pragma once

#include <string>
#include <string_view>

// Text that one player shows the others. The server passes on only what these allow, whatever a client sends.
namespace carbox::net {

/// A nickname, and any text property of a room or a player.
inline constexpr size_t kMostNameCharacters = 32;
/// Several times what the game's chat field takes.
inline constexpr size_t kMostChatCharacters = 200;

/// Whole characters only, at most `mostCharacters` of them: line breaks and other control characters become spaces, and
/// characters that take no room or change the direction of the text are left out.
std::string CleanText(std::string_view text, size_t mostCharacters);

}  // namespace carbox::net
