/*
 * Reads and writes what the player has done with one car, under preference keys that end in its
 * id, so changing an id cuts the car off from its stored state. Colour passes between the
 * preferences and the material, painting schemes are built on demand, and equipped parts are
 * handed to a tuning controller.
 */
#include "vehicle/catalogue/car_data.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/store/prefs.h"
#include "foundation/utility/game_tool.h"
#include "painting/schemes/car_painting_data.h"
#include "painting/schemes/car_painting_data_old.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/catalogue/car_refit_data.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox {
namespace {

constexpr char kColorSeparator = ':';

}  // namespace

// A free car counts as owned whatever is stored, so SetHaveBuy(false) has no effect on it.
bool CarData::HaveBuy() const { return price <= 0 || Prefs::GetInt("CarHaveBuy" + id) != 0; }

void CarData::SetHaveBuy(bool value) { Prefs::SetBool("CarHaveBuy" + id, value); }

Color CarData::carColor() const {
  return GameTool::StringToColor(Prefs::GetString("carColor" + id), carDefaultColor, kColorSeparator);
}

void CarData::SetCarColor(Color value) {
  Prefs::SetString("carColor" + id, GameTool::ColorToString(value, kColorSeparator));
}

void CarData::ReadMaterialColor() const {
  if (colorMaterial) colorMaterial->SetMainColor(carColor());
}

void CarData::SaveMaterialColor() {
  if (colorMaterial) SetCarColor(colorMaterial->MainColor());
}

Prefab CarData::prefab() const {
  Prefab found = Resources::FindPrefab("Cars/" + prefabName);
  if (!found) Log::Error("{}没有找到车辆预制路径", title);
  return found;
}

CarPaintingData& CarData::PaintingData() {
  // Init runs once, with the id and vehicle data of that moment; later changes to either don't
  // reach the schemes.
  if (!paintingData) {
    paintingData = std::make_shared<CarPaintingData>();
    paintingData->Init(id, vehicleData);
  }
  return *paintingData;
}

CarPaintingDataOld& CarData::PaintingDataOld() {
  if (!paintingDataOld) {
    paintingDataOld = std::make_shared<CarPaintingDataOld>();
    paintingDataOld->Init(id);
  }
  return *paintingDataOld;
}

void CarData::onSetAttrip(ModificationController& tuning) {
  const auto* refit = CarEningConfig::Instance();
  if (!refit) return;
  const auto selected = CarConfig::Instance() ? CarConfig::Instance()->CurrentCarData() : nullptr;
  // The selected car's id wins over this car's own, which serves only when there is no catalogue
  // or an empty one.
  upgradeDatas = refit->EquippedUpgrades(selected ? selected->id : id, tuning);
  tuning.SetUpgradeData(upgradeDatas);
  tuning.ApplyChange();
}

std::string_view CarData::getWheelTypeName(int type) {
  constexpr std::array<std::string_view, 3> kNames{"前轮驱动", "后轮驱动", "全轮驱动"};
  return type >= 0 && type < std::ssize(kNames) ? kNames[type] : "";
}

void CarData::LoadData() {
  const auto parts = Split(Prefs::GetString("CarData" + id), ';');
  // "35.5;80" gives fuel 35.5 and health 80. With fewer than two parts both fields keep their
  // values, and a part that doesn't parse keeps only its own.
  if (parts.size() < 2) return;
  fuel = ParseFloat(parts[0]).value_or(fuel);
  health = ParseFloat(parts[1]).value_or(health);
}

void CarData::SaveData() { Prefs::SetString("CarData" + id, fmt::format("{0};{1}", fuel, health)); }

}  // namespace carbox
