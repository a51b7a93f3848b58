#pragma once

namespace carbox {
class GameObject;
}

/// What levels are dressed with. Each fills an object that stands on the ground.
namespace carbox::content {

inline constexpr float kBarrierLength = 2;  ///< m, at most

/// A traffic cone that can be knocked over.
void BuildCone(GameObject& object);
/// An immovable barrier that runs along z.
void BuildBarrier(GameObject& object, float length, bool red);
/// `choice` picks the model and its colour.
void BuildParkedCar(GameObject& object, unsigned choice);
/// A chevron on the ground: green for driving forward, amber for backing.
void BuildGuideArrow(GameObject& object, bool reverse);

}  // namespace carbox::content
