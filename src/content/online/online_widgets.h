#pragma once

#include "engine/ui/node.h"

// Pieces that the online screens share.
namespace carbox::content {

/// The chat objects that ChatPanel finds by name: the bubbles, the input, the emoji grid and the phrase list.
ui::Node ChatArea(bool inGame);
void RegisterChatBubbles();
void RegisterRoomScreens();
void RegisterDuobaoScreens();

}  // namespace carbox::content
