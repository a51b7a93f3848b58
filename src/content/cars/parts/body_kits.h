#pragma once

#include <span>
#include <string_view>

#include "content/cars/body/shell.h"

namespace carbox::content {

/// A bonnet, boot lid, bumper, skirt, rack or roof light that is fitted to whatever body it is made for.
struct KitVariant {
  std::string_view category, variant, title;
  int grade = 1;
  /// Adds to the right half of the plain panel, which is empty on the roof. None leaves it plain.
  void (*dress)(const Shell& shell, Piece& half) = nullptr;
  enum class Fits { All, Road, OffRoad } fits = Fits::All;
};

/// The plainest of each category first.
std::span<const KitVariant> PanelKits();
std::span<const KitVariant> RoofKits();

}  // namespace carbox::content
