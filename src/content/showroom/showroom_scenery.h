#pragma once

namespace carbox {
class GameObject;
class SceneBuilder;
}  // namespace carbox

namespace carbox::content {

/// The hall around the car on show at the origin, with its light and air. It has no colliders and no camera, and is
/// clear for 9 m around; the sign is behind a car that is seen from its front right.
GameObject& AddShowroomScenery(SceneBuilder& scene);

}  // namespace carbox::content
