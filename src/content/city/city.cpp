/*
 * Generates the city in queued loading steps that work on one draft, then installs the result into
 * the scene. The last generating step moves scenery and materials into shared storage, and later
 * scenes install from there without generating anything. The order of the steps matters, since
 * installing reads what that step stored. During play, a component keeps recolouring the same
 * shared materials to suit the weather.
 */
#include "content/city/city.h"

#include "content/city/districts/buildings.h"
#include "content/city/features/features.h"
#include "content/city/kit/city_materials.h"
#include "content/city/streets/streets.h"
#include "engine/core/json.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/sky/sky_system.h"
#include "world/environment/day_night.h"
#include "world/environment/material_effects.h"

namespace carbox::content {
namespace {

/// The finished city, kept so that a replay need not generate it again.
struct BuiltCity {
  // Empty until `Finish` has run, which is how `AddCity` tells whether to generate.
  std::optional<Scenery> scenery;
  SurfaceMaterials materials;
};

void LoadShops(CityDraft& city) { city.shops = Json::LoadAsset("city/shops.json").As<std::vector<Shop>>(); }

void Finish(CityDraft& city) {
  city.scenery.Finish();
  // Moves the scenery and signs out of the draft, so no step may use them afterwards.
  Shared<BuiltCity>() = {std::move(city.scenery), MakeCityMaterials(std::move(city.signs).ToTexture())};
}

/// Darkens the ground in the rain and whitens it under snow.
class GroundWeather : public Component {
 public:
  void Update() override {
    const SkySystem* sky = SkySystem::Current();
    if (!sky) return;
    const WeatherPreset weather = sky->Weather();
    const auto tint = [&](Surface surface, Color wet, Color snowy) {
      // Starts from white each time, so tints do not build up. Rain of 0.5 already gives the full
      // wet colour, and snow of 1 covers it completely.
      Shared<BuiltCity>().materials[static_cast<size_t>(surface)]->SetMainColor(
          Lerp(Lerp(kWhite, wet, 2 * weather.rain), snowy, weather.snow));
    };
    tint(Surface::Asphalt, {0.74f, 0.77f, 0.83f}, {1.25f, 1.28f, 1.3f});
    tint(Surface::Paving, {0.8f, 0.82f, 0.86f}, {1.16f, 1.22f, 1.32f});
    tint(Surface::Grass, {0.85f, 0.92f, 0.9f}, {1.9f, 1.42f, 3.05f});
  }
};

void Install(SceneBuilder& scene) {
  const BuiltCity& city = Shared<BuiltCity>();
  GameObject& root = scene.Add("City");
  for (size_t index = 0; index < city.materials.size(); ++index) {
    const auto surface = static_cast<Surface>(index);
    GameObject& group = root.AddChild("Surface");
    city.scenery->InstallRenderers(group, surface, city.materials[index]);
    if (surface == Surface::Glow) root.Add<SkyDayNightShowObject>().showObjects = {group};
    if (surface != Surface::Water) continue;
    // The children come from `InstallRenderers`, so this has to follow it.
    for (GameObject* water : group.Children()) water->Add<UVMove>().moveSpeed = {0.004f, 0.012f};
  }
  city.scenery->InstallColliders(root);
  root.Add<GroundWeather>();
}

}  // namespace

void AddCity(SceneBuilder& scene) {
  if (!Shared<BuiltCity>().scenery) {
    // Shared by the queued steps, which run after this function has returned; the draft goes when
    // the last of them is released.
    const auto draft = std::make_shared<CityDraft>();
    for (auto step :
         {LoadShops, LayGround, PaintMarkings, PlaceFeatures, BuildDistricts, FurnishStreets, BuildOutskirts, Finish}) {
      scene.Later([draft, step](SceneBuilder&) { step(*draft); });
    }
  }
  scene.Later(Install);
}

}  // namespace carbox::content
