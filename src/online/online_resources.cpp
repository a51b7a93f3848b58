/*
 * Checks names that arrive from other players against fixed lists and the car catalogue.
 * InstallResolvers hands the template and scene checks to the room service as callbacks, so they
 * apply there only once it has run. Emoji travel as bare names, and the two emoji functions turn a
 * name into a picture path and back.
 */
#include "online/online_resources.h"

#include <fmt/format.h>

#include "engine/net/peer_text.h"
#include "engine/net/room_client.h"
#include "vehicle/blueprint/blueprint_config.h"
#include "vehicle/catalogue/database.h"

namespace carbox::online {

const std::vector<std::string>& EmojiNames() {
  static const std::vector<std::string> names{"Smile", "Laugh", "Cool", "Wow", "Angry", "Cry", "Love", "Thumb"};
  return names;
}

ui::Sprite EmojiSprite(std::string_view name) {
  // The path is built from our own copy of the name: "Cool" gives art/emoji/Cool.svg, while "cool"
  // gives an empty sprite.
  for (const std::string& known : EmojiNames())
    if (known == name) return fmt::format("art/emoji/{}.svg", known);
  return {};
}

std::string EmojiNameOf(std::string_view spritePath) {
  for (const std::string& known : EmojiNames())
    if (fmt::format("art/emoji/{}.svg", known) == spritePath) return known;
  return "";
}

const std::vector<std::string>& QuickPhrases() {
  static const std::vector<std::string> phrases{"大家好！", "一起跑一圈吧", "快点准备！", "等等我",
                                                "车技不错！", "哈哈哈哈", "空投是我的！", "先走了，再见"};
  return phrases;
}

bool IsNetworkPrefab(std::string_view path) {
  if (path == kCratePrefab) return true;
  // A row may be null or lack a category, so both are tested before the id is read.
  for (const auto& item : Catalogue().itemEntities)
    if (item && item->category && item->category->ID() == kBodyRowId && item->assetLink.Path() == path) return true;
  return false;
}

bool IsOnlineScene(std::string_view name) { return name == "CityScene" || name == "DuiDuiScene"; }

void InstallResolvers() {
  net::Rooms().acceptsPrefab = [](const std::string& path) { return IsNetworkPrefab(path); };
  net::Rooms().acceptsScene = [](const std::string& name) { return IsOnlineScene(name); };
}

std::string Printable(std::string_view text) { return net::CleanText(text, net::kMostChatCharacters); }

}  // namespace carbox::online
