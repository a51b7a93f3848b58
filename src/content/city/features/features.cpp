/*
 * Places the hand-made features listed in the city's JSON file, looking up a builder for each by
 * its kind. Land is marked as taken without asking whether it is free, so this has to run before
 * the districts are built for features to keep their ground.
 */
#include "content/city/features/features.h"

#include "content/city/districts/buildings.h"
#include "content/city/kit/furniture.h"
#include "engine/core/json.h"

namespace carbox::content {
namespace {

void BuildMallFeature(CityDraft& city, const Site& site, const Feature& feature) {
  // A feature's site is in its middle but a lot's is at its front, so a 40 m deep mall moves 20 m
  // forward. Shops go on all four sides.
  BuildMall({city, site.At({0, 0, -feature.size.y / 2}), feature.size.x, feature.size.y, {true, true, true, true}},
            feature.text);
}

void BuildFloodlightFeature(CityDraft&, const Site& site, const Feature&) { BuildFloodlight(site); }

// A kind in the file must match one of these names exactly.
const std::map<std::string_view, FeatureBuilder*> kBuilders = {
    {"Arch", BuildArch},
    {"Bays", BuildBays},
    {"Bridge", BuildBridge},
    {"ClockTower", BuildClockTower},
    {"Containers", BuildContainers},
    {"Crane", BuildCrane},
    {"DriftCircle", BuildDriftCircle},
    {"FerrisWheel", BuildFerrisWheel},
    {"Floodlight", BuildFloodlightFeature},
    {"Fountain", BuildFountain},
    {"Garden", BuildGarden},
    {"Gate", BuildGate},
    {"Grandstand", BuildGrandstand},
    {"LanternStrings", BuildLanternStrings},
    {"Lighthouse", BuildLighthouse},
    {"Mall", BuildMallFeature},
    {"Pagoda", BuildPagoda},
    {"Path", BuildPath},
    {"Pavilion", BuildPavilion},
    {"Pond", BuildPond},
    {"Ramp", BuildRamp},
    {"Runway", BuildRunway},
    {"SailingBoat", BuildSailingBoat},
    {"Ship", BuildShip},
    {"SkyTower", BuildSkyTower},
    {"TableTop", BuildTableTop},
    {"TyreWall", BuildTyreWall},
};

}  // namespace

void PlaceFeatures(CityDraft& city) {
  for (const Json& entry : Json::LoadAsset("city/features.json").Items()) {
    const auto feature = entry.As<Feature>();
    const auto builder = kBuilders.find(feature.kind);
    if (builder == kBuilders.end()) entry["kind"].Fail("is not a kind of feature");
    // The height comes from the road graph at that spot, not from the fixed kerb height that Land
    // uses.
    const Site site(city.scenery, AtHeight(feature.at, city.graph.GroundHeight(feature.at)), feature.yaw);
    // Far is only the starting reach; a builder can choose another, as BuildMall does.
    builder->second(city, site.On(Surface::Plain, Reach::Far), feature);
    city.taken.Take({feature.at, feature.size, feature.yaw});
  }
}

}  // namespace carbox::content
