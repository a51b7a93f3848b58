#pragma once

#include <memory>

#include "content/city/kit/scenery.h"

namespace carbox {
class Texture;
}

namespace carbox::content {

/// A material for each surface, with its texture painted; `signs` is the finished sign sheet.
SurfaceMaterials MakeCityMaterials(std::shared_ptr<Texture> signs);

}  // namespace carbox::content
