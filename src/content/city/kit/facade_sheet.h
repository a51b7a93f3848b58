#pragma once

#include "engine/math/shapes.h"

namespace carbox {
class Bitmap;
}

namespace carbox::content {

enum class Facade { Curtain, Ribbon, Piers, Balconies, Plaster, Shutters, Lattice, Ribbed, Count };

/// The one picture that holds every facade: a band for each, which repeats sideways. Walls are near white, to take
/// their colour from the vertices, and the picture is transparent where a window is lit at night.
struct FacadeSheet {
  static constexpr int kBays = 16;
  static constexpr int kFloors = 4;

  static constexpr int kCell = 64;  ///< pixels to a bay and to a floor
  static constexpr int kWidth = kBays * kCell;
  static constexpr int kHeight = static_cast<int>(Facade::Count) * kFloors * kCell;

  static Bitmap Paint();
  /// The UVs of `bays` windows from `firstBay` on, over the lowest `floors` floors of the band.
  static Rect Uv(Facade facade, int firstBay, float bays, int floors);
};

}  // namespace carbox::content
