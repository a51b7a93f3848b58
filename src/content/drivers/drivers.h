#pragma once

namespace carbox {
class GameObject;
class SceneBuilder;
}  // namespace carbox

namespace carbox::content {

struct CarCockpit;

/// The figures' templates, one to sit in a car and one to stand in the garage for each of catalogue/drivers.json.
void RegisterDrivers();
/// The manager with every figure; every scene that builds cars has one.
void AddDriverManager(SceneBuilder& scene);
/// The seats of a car's cockpit, and the system on `root` that fills them with the chosen figures.
void RigSeats(GameObject& root, const CarCockpit& cockpit);
/// The garage's line-up, hidden until the player chooses a figure.
void AddDriverLineUp(SceneBuilder& scene);

}  // namespace carbox::content
