#pragma once

namespace carbox {
class GameObject;
class MenuCanvas;
class SceneBuilder;
}  // namespace carbox

namespace carbox::content {

/// The catalogue, the cars' templates and their debug scene.
void RegisterGarage();

/// The managers that every scene which builds cars needs. Gives the "PaintingSystem" object.
GameObject& AddCarManagers(SceneBuilder& scene);
/// The showroom's scenery, with a floor for a car at the origin.
void AddHall(SceneBuilder& scene);
/// For the menu: the managers, the hall with the selected car at the origin, and the camera that circles it.
void AddShowroom(SceneBuilder& scene);
/// For a game scene: the managers and the drive camera.
void AddPlayerRig(SceneBuilder& scene);
/// The type picker and the shop.
void AddCarShopPages(MenuCanvas& menu);

}  // namespace carbox::content
