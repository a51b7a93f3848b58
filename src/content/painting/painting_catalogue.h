#pragma once

namespace carbox {
struct Database;
}

namespace carbox::content {

/// Fills the catalogue's finishes, wraps, decals, stickers and palette from assets/painting/, and provides their
/// textures among the resources. Nothing is drawn until it is shown.
void AddPaintingCatalogue(Database& database);

}  // namespace carbox::content
