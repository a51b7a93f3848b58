#pragma once

#include <vector>

#include "engine/math/rotation.h"
#include "engine/ui/node.h"

namespace carbox {
class GameCanvas;
class SceneBuilder;
}  // namespace carbox

namespace carbox::content {

/// The online page of the mode menu: the entry pane and the way into the room lobby.
ui::Node OnlinePage(ui::Handler<> onBack);
/// The nickname dialog.
ui::Node NicknameDialog();
/// The chat and, for the operator, its panel, over an online game scene.
void AddOnlineGamePanels(SceneBuilder& scene, GameCanvas& canvas);

/// Where the other cars of the measuring room park: off the traffic lanes, on the pavements of the avenue ahead of
/// where free roam starts, up to `count` of them.
std::vector<Pose> CrowdPlaces(size_t count);

/// The room interface, the air-drop screens and objects, the operator's scene and the bump-mode scene.
void RegisterOnline();

}  // namespace carbox::content
