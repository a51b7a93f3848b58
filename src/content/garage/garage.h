#pragma once

namespace carbox {
class GameObject;
class MenuCanvas;
class SceneBuilder;
}  // namespace carbox

namespace carbox::content {

/// The catalogue and the cars' templates.
void RegisterGarage();

/// The managers that every scene which builds cars needs. Gives the "PaintingSystem" object.
GameObject& AddCarManagers(SceneBuilder& scene);
/// For the menu: the managers, the hall with the selected car at the origin, and the camera that circles it.
void AddShowroom(SceneBuilder& scene);
/// For a game scene: the managers and the drive camera.
void AddPlayerRig(SceneBuilder& scene);
/// The type picker and the shop.
void AddCarShopPages(MenuCanvas& menu);

}  // namespace carbox::content
