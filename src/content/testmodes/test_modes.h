#pragma once

#include "content/cars/car_models.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace carbox {
class GameCanvas;
class GameInfoShowPane;
class MenuCanvas;
class SceneBuilder;
}  // namespace carbox

// The test modes: the crash room, the test strip, their levels, the dummy, the race's opponents and the pages.
namespace carbox::content {

/// After RegisterLevels, whose plain templates of the test levels it replaces.
void RegisterTestModes();

// ---- Scenery
void AddCrashHall(SceneBuilder& scene);
void AddTestStrip(SceneBuilder& scene);
void RegisterTestLevels();

// ---- Models
/// The dummy's template.
void RegisterDummy();
/// "Prefabs/Opponents/" and the name of each AIType after None.
void RegisterOpponents();
extern const char* const kOpponentNames[3];
ui::Sprite OpponentPicture(size_t index);
/// The seats of the dummies: the driver's, the copilot's and, where there is a back seat, two more.
void AddRagdollSeats(GameObject& root, const CarCockpit& cockpit, std::string_view carId);

// ---- Pages
void AddCarTestPage(MenuCanvas& menu, GameObject& root);
/// The crash and the race results.
void AddTestResultPages(GameCanvas& canvas, GameObject& root);
/// For the HUD's info panes.
ui::Node TestScore(GameInfoShowPane& panes);

}  // namespace carbox::content
