#pragma once

#include "engine/ui/fwd.h"

namespace carbox {
class GameCanvas;
class GameObject;
class MenuCanvas;
class PublicCanvas;
class SceneBuilder;
enum class GameDataType;
}  // namespace carbox

namespace carbox::content {

// ---- The canvases. Each is a list of its panels, from back to front.

GameObject& AddTitleScreen(SceneBuilder& scene);
void AddTransitionScreen(SceneBuilder& scene);
/// It outlives the scene.
PublicCanvas& AddPublicCanvas(SceneBuilder& scene);
MenuCanvas& AddMenuCanvas(SceneBuilder& scene);
GameCanvas& AddGameCanvas(SceneBuilder& scene);

// ---- Their panels

ui::Node MainPage();
ui::Node ModePage();
ui::Node LevelGridPage();
ui::Node SettingsPage();
ui::Node GiftLadder();
ui::Node WalletBar();

ui::Node PausePage();
ui::Node ReviveOffer();
ui::Node ResultPage();

// ---- Pieces that several share

/// The game's name; at `scale` 1 it is about 520 wide.
ui::Node Logo(float scale);
/// A panel that lists the keys.
ui::Node KeyLegend();
/// A balance on a pill, with a plus if it is to offer the top-up.
ui::Node BalancePill(GameDataType type, bool topUp = true);

}  // namespace carbox::content
