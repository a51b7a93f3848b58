#pragma once

namespace carbox {
class SceneBuilder;
class SkySystem;
}  // namespace carbox

namespace carbox::content {

/// Adds the moving sun and the changing weather. The setting "sky.hour" chooses the time of day to start at, and
/// "sky.weather" holds the weather at the preset of that name.
SkySystem& AddCitySky(SceneBuilder& scene);

}  // namespace carbox::content
