/*
 * Checks the sky's clock, seasons and weather together with the components that follow them. The
 * fixture adds a sky system with the city's profile, and the tests set its hour, season or weather
 * and run frames until the followers react. The static weather draws read the same sky, so a
 * season set on it changes what they give. The remaining tests cover shadows, glowing materials
 * and the sky box.
 */
#include <set>

#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky/sky_system.h"
#include "support/world_test.h"
#include "world/environment/day_night.h"
#include "world/environment/lights.h"
#include "world/environment/material_effects.h"
#include "world/environment/sky_box.h"
#include "world/environment/sky_controller.h"

namespace carbox {
namespace {

using WeatherType = SkyWeatherController::WeatherType;

class SkyTest : public WorldTest {
 protected:
  SkySystem& sky = SkySystem::AddTo(GameObject::Create("Sky"), Json::LoadAsset("sky/city.json").As<SkyProfile>());
};

TEST_F(SkyTest, NightFallsAndFollowersChangeWithinTheirDelay) {
  Spawn<SkyController>();
  GameObject& lamp = GameObject::Create("Lamp");
  // The empty first entry is deliberate: it must be passed over without keeping the lamp from
  // switching.
  Spawn<SkyDayNightShowObject>().showObjects = {nullptr, lamp};
  const MaterialPtr window = Material::Emissive(kWhite, kWhite);
  Spawn<SkyDayNightMaterialEmission>().materials = {window};
  sky.hour = 18;
  Step();
  EXPECT_FALSE(lamp.ActiveSelf());
  EXPECT_FALSE(window->IsKeywordEnabled("_EMISSION"));

  ASSERT_TRUE(RunUntil([] { return SkyController::IsNight; }, 90));
  // This is read in the very frame that turns to night, so it pins the height of the sun at which
  // the flag changes.
  EXPECT_NEAR(sky.Sun().LocalPosition().y, 0.1f, 0.001f);
  RunFor(1.1f);
  EXPECT_TRUE(lamp.ActiveSelf());
  EXPECT_TRUE(window->IsKeywordEnabled("_EMISSION"));

  sky.hour = 12;
  Step(2);
  // Noon lasted only two frames, less than the followers' delay, so a change to day may still be
  // pending when night returns.
  sky.hour = 0;
  RunFor(1.2f);
  EXPECT_TRUE(lamp.ActiveSelf()) << "a flip and a flip back end in the last state";
}

TEST_F(SkyTest, SnowTakesThePlaceOfRainInWinter) {
  const auto draws = [&](Season season) {
    sky.season = season;
    std::set<WeatherType> seen;
    for (int i = 0; i < 100; ++i) seen.insert(SkyWeatherController::GetRandomWeatherType());
    return seen;
  };
  // A set is sorted, so the expected values must stand in the order of the enum.
  EXPECT_THAT(draws(Season::Autumn), testing::ElementsAre(WeatherType::Clear, WeatherType::Cloud, WeatherType::Rain));
  EXPECT_THAT(draws(Season::Winter), testing::ElementsAre(WeatherType::Clear, WeatherType::Cloud, WeatherType::Snow));
}

TEST_F(SkyTest, WeatherStartsAtOnceAndThenChangesGradually) {
  auto& weather = Spawn<SkyWeatherController>();
  RunFor(0.2f);
  EXPECT_EQ(sky.Weather().name, sky.Presets()[weather.currentWeatherID].name);
  for (const auto& group : weather.weatherGroupList) EXPECT_FALSE(group.weatherIDList.empty());

  sky.SetWeatherAtOnce(weather.GetRandomWeatherID(WeatherType::Snow));  // which a summer never draws
  // With the 0.2 s above, this stops just short of 120 s. The change then takes about 20 s: near
  // 130 s half the snow is left, and by 141 s none.
  RunFor(119);
  EXPECT_EQ(sky.Weather().snow, 1);
  RunFor(11);
  EXPECT_NEAR(sky.Weather().snow, 0.5f, 0.1f);
  RunFor(11);
  EXPECT_EQ(sky.Weather().snow, 0);
  EXPECT_GT(weather.nextChangeTime, 120);
}

TEST_F(SkyTest, ShadowsAreOffUntilTheSettingIsStored) {
  sky.MainLight().Object().Add<LightShadowController>();
  Step();
  EXPECT_EQ(sky.MainLight().shadows, LightShadows::None);
  LightShadowController::SetShadowOpen(true);
  // No frame runs after the setting is stored, so SetShadowOpen has to reach the light itself.
  EXPECT_EQ(sky.MainLight().shadows, LightShadows::Soft);
}

TEST_F(SkyTest, AnEmissionCycleBeginsWithItsSecondColourAndBelongsToTheNightSet) {
  const MaterialPtr shared = Material::Emissive(kWhite, kWhite);
  GameObject& sign = GameObject::Build("Sign", nullptr, [&](GameObject& object) {
    object.Add<MeshRenderer>(Mesh::Quad(), shared);
    // The renderer gets copies of its materials, so the colour cycle leaves the shared one white,
    // as the last check confirms.
    object.Add<SkyDayNightChangeMaterial>().CopyMaterials();
    object.Add<MaterialEmissionColorChange>().colors = {{1, 0, 0}, {0, 1, 0}};
  });
  RunFor(3);
  sign.Get<SkyDayNightChangeMaterial>()->ChangeNight();
  const Color glow = sign.Get<MeshRenderer>()->SharedMaterial()->GetColor("_EmissionColor");
  // The second colour is green, and its glow is 4 rather than 1 because the cycle brightens the
  // colours it is given.
  EXPECT_THAT(Vec3(glow.r, glow.g, glow.b), IsNear(Vec3(0, 4, 0), 0.1f));
  EXPECT_EQ(shared->GetColor("_EmissionColor"), kWhite);
}

TEST_F(SkyTest, AMissingSkyTemplateFallsBackToTheFirst) {
  Resources::Register("Prefabs/SkyBox/SkyBox0", [](GameObject&) {});
  // Only number 0 is registered while the count claims 1000, so nearly every possible pick has no
  // template and must fall back.
  auto& creater = GameObject::Create("Creater").AddWith<SkyBoxCreater>([](auto& it) { it.skyBoxCount = 1000; });
  EXPECT_NE(creater.Object().FindChild("SkyBox0"), nullptr);
}

}  // namespace
}  // namespace carbox
