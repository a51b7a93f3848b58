#pragma once

namespace carbox {
class SceneBuilder;
}

namespace carbox::content {

/// Shapes in every kind of material that tumble onto a sunlit floor, with a camera to watch them.
void AddTumblingShapes(SceneBuilder& scene);
/// The debug scene "ShapesScene", which holds nothing else.
void RegisterShapesScene();

}  // namespace carbox::content
