#pragma once

namespace carbox {
class SceneBuilder;
}

namespace carbox::content {

/// Adds the city's traffic, people, traffic lights and crossings, all laid out from its road graph.
void AddCityTraffic(SceneBuilder& scene);

}  // namespace carbox::content
