#pragma once

namespace carbox::content {

/// The debug scene "ShapesScene": shapes in every kind of material tumble onto a sunlit floor.
void RegisterShapesScene();

}  // namespace carbox::content
