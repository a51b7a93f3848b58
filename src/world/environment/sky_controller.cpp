/*
 * Keeps the night flags in step with the sun's height and drives random weather. After a short
 * wait the weather side sorts the sky's presets into groups by name, then draws a type and a
 * preset of that type; a timer in Update repeats the draw.
 */
#include "world/environment/sky_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/sky/sky_system.h"

namespace carbox {
namespace {

/// A scene without a sky has no night.
bool SunIsDown() {
  const SkySystem* sky = SkySystem::Current();
  return sky && IsNightAt(sky->Sun().LocalPosition().y);
}

}  // namespace

void SkyController::CheckIsNight() { IsNight = SunIsDown(); }

void SkyController::ShowUI() {
  if (GameObject* panel = Exists() ? Instance()->controllerUI.Get() : nullptr) panel->SetActive(!panel->ActiveSelf());
}

void MenuSkyController::CheckIsNight() { IsNight = SunIsDown(); }

Routine SkyWeatherController::Begin() {
  co_await RealSeconds(0.1f);
  // The groups must be filled before StartWeather draws from them, or it would get preset 0.
  InitWeatherGroup();
  StartWeather();
}

void SkyWeatherController::InitWeatherGroup() {
  weatherGroupList.clear();
  const SkySystem* sky = SkySystem::Current();
  for (std::string_view typeName : {"Clear", "Cloud", "Rain", "Snow"}) {
    // The list's size before the push is the type's number, so the names above must keep the order
    // of the enum.
    WeatherGroup group{static_cast<WeatherType>(weatherGroupList.size()), {}};
    for (int id = 0; sky && id < std::ssize(sky->Presets()); ++id) {
      if (sky->Presets()[id].name.find(typeName) != std::string::npos) group.weatherIDList.push_back(id);
    }
    weatherGroupList.push_back(std::move(group));
  }
}

SkyWeatherController::WeatherType SkyWeatherController::GetRandomWeatherType() {
  // The upper bound is left out, so this draws Clear, Cloud or Rain; snow comes only from rain in
  // winter.
  const auto type = static_cast<WeatherType>(Random::Global().Range(0, static_cast<int>(WeatherType::Snow)));
  const SkySystem* sky = SkySystem::Current();
  return type == WeatherType::Rain && sky && sky->season == Season::Winter ? WeatherType::Snow : type;
}

int SkyWeatherController::GetRandomWeatherID(WeatherType weatherType) const {
  const auto index = static_cast<size_t>(weatherType);
  // A type without presets falls back on preset 0.
  if (index >= weatherGroupList.size() || weatherGroupList[index].weatherIDList.empty()) return 0;
  return Random::Global().Pick(weatherGroupList[index].weatherIDList);
}

void SkyWeatherController::StartWeather() {
  currentWeatherType = GetRandomWeatherType();
  currentWeatherID = GetRandomWeatherID(currentWeatherType);
  if (SkySystem* sky = SkySystem::Current()) sky->SetWeatherAtOnce(currentWeatherID);
}

void SkyWeatherController::ChangeWeather() {
  if (SkySystem* sky = SkySystem::Current()) sky->ChangeWeather(GetRandomWeatherID(GetRandomWeatherType()));
}

void SkyWeatherController::Update() {
  changeTime += Time::Delta();
  if (changeTime >= nextChangeTime) {
    changeTime = 0;
    nextChangeTime = Random::Global().Range(120.f, 240.f);
    ChangeWeather();
  }
  // The key leaves changeTime alone, so the timed change still comes when due.
  if (Input::DebugKeyPressed(Key::G)) ChangeWeather();
}

}  // namespace carbox
