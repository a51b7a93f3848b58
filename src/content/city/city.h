#pragma once

namespace carbox {
class SceneBuilder;
}

namespace carbox::content {

/// How far a camera must see, in metres, for the hills and the skyline across the bay.
inline constexpr float kCityFarClip = 1800;

/// Adds the city's scenery and colliders to a scene, in loading steps. It is generated once a run.
void AddCity(SceneBuilder& scene);

}  // namespace carbox::content
