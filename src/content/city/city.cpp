#include "content/city/city.h"

#include "content/city/districts/buildings.h"
#include "content/city/features/features.h"
#include "content/city/kit/city_materials.h"
#include "content/city/streets/streets.h"
#include "engine/core/json.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace carbox::content {
namespace {

/// The finished city, kept so that a replay need not generate it again.
struct BuiltCity {
  std::optional<Scenery> scenery;
  SurfaceMaterials materials;
};

void LoadShops(CityDraft& city) { city.shops = Json::LoadAsset("city/shops.json").As<std::vector<Shop>>(); }

void Finish(CityDraft& city) {
  city.scenery.Finish();
  Shared<BuiltCity>() = {std::move(city.scenery), MakeCityMaterials(city.signs.Picture())};
}

}  // namespace

void AddCity(SceneBuilder& scene) {
  if (!Shared<BuiltCity>().scenery) {
    const auto draft = std::make_shared<CityDraft>();
    for (auto step :
         {LoadShops, LayGround, PaintMarkings, PlaceFeatures, BuildDistricts, FurnishStreets, BuildOutskirts, Finish}) {
      scene.Later([draft, step](SceneBuilder&) { step(*draft); });
    }
  }
  scene.Later([](SceneBuilder& later) {
    const BuiltCity& city = Shared<BuiltCity>();
    city.scenery->Install(later.Add("City"), city.materials);
  });
}

}  // namespace carbox::content
