#pragma once

namespace carbox::content {

/// Registers the debug scenes "CarGallery", in the showroom, and "CarGalleryOutdoors", which show the models without
/// their rigs. The keys are listed in docs/adding-content.md.
void RegisterCarGallery();

}  // namespace carbox::content
