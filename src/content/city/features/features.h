#pragma once

#include "content/city/city_draft.h"

namespace carbox::content {

/// Something that is placed by hand, in assets/city/features.json.
struct Feature {
  std::string kind;
  Vec2 at;  ///< (x, z) of its middle
  float yaw = 0;
  Vec2 size;  ///< the land that it keeps free of buildings and trees; many kinds also take their size from it
  float height = 0;
  std::string text;

  void Fields(auto& field) {
    field.Required("kind", kind);
    field.Required("at", at);
    field("yaw", yaw);
    field("size", size);
    field("height", height);
    field("text", text);
  }
};

/// Builds every feature of the file and marks its land as taken.
void PlaceFeatures(CityDraft& city);

/// Each kind is built by one of these, at a site in the feature's middle.
using FeatureBuilder = void(CityDraft& city, const Site& site, const Feature& feature);

// landmarks.cpp
FeatureBuilder BuildSkyTower, BuildClockTower, BuildPagoda, BuildGate, BuildLanternStrings, BuildFerrisWheel,
    BuildLighthouse;
// gardens.cpp
FeatureBuilder BuildPond, BuildPavilion, BuildFountain, BuildGarden, BuildPath;
// harbour.cpp
FeatureBuilder BuildContainers, BuildCrane, BuildShip, BuildSailingBoat, BuildBridge;
// yards.cpp
FeatureBuilder BuildBays, BuildRunway, BuildRamp, BuildTableTop, BuildDriftCircle, BuildTyreWall, BuildGrandstand,
    BuildArch;

}  // namespace carbox::content
