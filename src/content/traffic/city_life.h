#pragma once

namespace carbox {
class GameObject;
class RoadGraph;
}  // namespace carbox

namespace carbox::content {

/// Crowds, riders in the park, a breakdown on the ring highway, a car park barrier and the loose and moving props of
/// free roam, under `streets`.
void AddCityLife(GameObject& streets, const RoadGraph& graph);

}  // namespace carbox::content
