#pragma once

namespace carbox::content {

/// The debug scene "PaintingEditorScene": the prototype painting editor on the catalogue's first car.
void RegisterPaintingEditor();

}  // namespace carbox::content
