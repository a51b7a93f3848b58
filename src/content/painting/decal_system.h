#pragma once

namespace carbox {
class GameObject;
}

namespace carbox::content {

/// Adds what cars need for their decals under the painting system's root: the decal manager with its camera target, the
/// painter, and the mirror plane between the flanks.
void AddDecalSystem(GameObject& paintingSystem);

}  // namespace carbox::content
