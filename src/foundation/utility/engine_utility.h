#pragma once

namespace carbox {

class Camera;
class GameObject;

namespace EngineUtility {

/// The camera that follows `character`, or else one that follows nothing. With no character, any following camera.
Camera* FindCamera(const GameObject* character);
Camera* SearchForCamera(const GameObject* character);

}  // namespace EngineUtility
}  // namespace carbox
