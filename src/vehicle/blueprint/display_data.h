#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace carbox {

struct MaterialData;
struct WrapData;

/// How one part of a car is painted.
struct MaterialDisplayData {
  std::string materialId = "MaterialData_1";
  std::string wrapId = "WrapData_none";
  std::vector<Color> colors{kWhite};  ///< one for each colour slot of the material

  void Fields(auto& field) {
    field("materialId", materialId);
    field("wrapId", wrapId);
    field("colors", colors);
  }
  bool operator==(const MaterialDisplayData&) const = default;

  /// The catalogue's entries, or none.
  std::shared_ptr<carbox::MaterialData> MaterialData() const;
  std::shared_ptr<carbox::WrapData> WrapData() const;
};

/// The tyres of one axle.
struct TireDisplayData {
  static constexpr float kMaxThickness = 100;

  float thickness = 50;  ///< 0 is a low sidewall, `kMaxThickness` a tall one

  void Fields(auto& field) { field("thickness", thickness); }
  bool operator==(const TireDisplayData&) const = default;
};

}  // namespace carbox
