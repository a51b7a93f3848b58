#pragma once

#include "content/city/kit/scenery.h"

namespace carbox {
class Bitmap;
}

namespace carbox::content {

/// A material for each surface, with its texture painted; `signs` is the finished sign sheet.
SurfaceMaterials MakeCityMaterials(const Bitmap& signs);

}  // namespace carbox::content
