#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

// What other players' words may turn into. A name from the network is looked up here, never used as a path.
namespace carbox::online {

/// The template of the air-drop crate.
inline constexpr std::string_view kCratePrefab = "Duobao_Des";

/// Our emoji, by the names that chat messages carry.
const std::vector<std::string>& EmojiNames();
/// None for a name that is not one of ours.
ui::Sprite EmojiSprite(std::string_view name);
/// The name of the emoji whose picture this is, or empty.
std::string EmojiNameOf(std::string_view spritePath);
/// The quick phrases of the chats.
const std::vector<std::string>& QuickPhrases();

/// A car body of the catalogue, or the crate.
bool IsNetworkPrefab(std::string_view path);
bool IsOnlineScene(std::string_view name);
/// Lets the room service make only those.
void InstallResolvers();

/// Another player's text made fit for one line of the log.
std::string Printable(std::string_view text);

}  // namespace carbox::online
