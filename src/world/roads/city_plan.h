#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace carbox {

enum class RoadKind { Street, Avenue, Highway };
constexpr auto EnumNames(RoadKind) { return std::array{"Street", "Avenue", "Highway"}; }

/// The cross-section of one kind of road, in metres.
struct RoadProfile {
  RoadKind kind = RoadKind::Street;
  int lanes = 1;  ///< in each direction
  float laneWidth = 3.6f;
  float median = 0;       ///< between the two directions
  float shoulder = 0;     ///< between the outer lane and the kerb
  float speedLimit = 40;  ///< km/h

  float HalfWidth() const { return median / 2 + lanes * laneWidth + shoulder; }
  /// From the centre line to the middle of a lane; lane 0 is the inner one.
  float LaneOffset(int lane) const { return median / 2 + (lane + 0.5f) * laneWidth; }

  void Fields(auto& field) {
    field.Required("kind", kind);
    field.Required("lanes", lanes);
    field.Required("laneWidth", laneWidth);
    field("median", median);
    field("shoulder", shoulder);
    field("speedLimit", speedLimit);
  }
};

/// A named road of any length. A junction forms wherever two streets meet; they should do so squarely, and run
/// straight for 25 m around it.
struct Street {
  std::string name;
  RoadKind kind = RoadKind::Street;
  std::vector<Vec2> points;  ///< (x, z); unless it is a loop, both ends lie on other streets
  float bendRadius = 0;      ///< rounds its corners
  bool loop = false;

  void Fields(auto& field) {
    field.Required("name", name);
    field.Required("kind", kind);
    field.Required("points", points);
    field("bendRadius", bendRadius);
    field("loop", loop);
  }
};

enum class LandUse {
  Downtown,
  Plaza,
  Shops,
  OldTown,
  Park,
  Flats,
  Villas,
  Waterfront,
  CarPark,
  Docks,
  DriftYard,
  Industry,
  StuntPark
};
constexpr auto EnumNames(LandUse) {
  return std::array{"Downtown",   "Plaza",   "Shops", "OldTown",   "Park",     "Flats",    "Villas",
                    "Waterfront", "CarPark", "Docks", "DriftYard", "Industry", "StuntPark"};
}

/// Some blocks that share a name and a look.
struct District {
  std::string name;
  LandUse use = LandUse::Shops;
  std::vector<Vec2> blocks;  ///< one point inside each

  void Fields(auto& field) {
    field.Required("name", name);
    field.Required("use", use);
    field.Required("blocks", blocks);
  }
};

/// The city as its designer writes it down; `RoadGraph` works out the rest.
struct CityPlan {
  std::vector<RoadProfile> profiles;
  std::vector<Street> streets;
  std::vector<District> districts;

  void Fields(auto& field) {
    field.Required("profiles", profiles);
    field.Required("streets", streets);
    field.Required("districts", districts);
  }
};

}  // namespace carbox
