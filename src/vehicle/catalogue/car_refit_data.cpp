/*
 * Stores which parts are bought and equipped, and turns equipped parts into tuning deltas. Buying
 * is keyed by the car found through CarConfig, whereas equipping takes the car's id from the
 * caller. EquippedUpgrades collects the deltas that CarData passes on to the tuning controller.
 */
#include "vehicle/catalogue/car_refit_data.h"

#include "engine/store/prefs.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox {
namespace {

std::string BoughtKey(const std::string& partId) {
  // Without a catalogue in the scene, the current car that outlasts scene loads stands in. Part
  // "p1" on car "c2" gives the key "CarRefitp1carc2".
  const auto car = CarConfig::Instance() ? CarConfig::Instance()->CurrentCarData() : CarConfig::CarData();
  return "CarRefit" + partId + "car" + (car ? car->id : "");
}

}  // namespace

bool CarRefitData::HaveBuy() const { return Prefs::GetInt(BoughtKey(id)) != 0; }

void CarRefitData::SetHaveBuy(bool value) const { Prefs::SetBool(BoughtKey(id), value); }

bool CarRefitData::GetAddEquip(const std::string& carId) const { return Prefs::GetInt("AddEquip" + id + carId) != 0; }

void CarRefitData::SetAddEquip(const std::string& carId, bool value) const {
  Prefs::SetBool("AddEquip" + id + carId, value);
}

ModificationUpgradeData CarRefitData::getUpGradeData(const ModificationController& dataCon) const {
  return getUpGradeData(dataCon.data);
}

ModificationUpgradeData CarRefitData::getUpGradeData(const ModificationRuntimeData& tuning) const {
  switch (refiType) {
    // An engine sets absolute values, so the delta is the difference from the present tuning. 304
    // hp counts as 60 above the base speed, since getSpeed cuts off the fraction.
    case CarRefitType::Engine: return {.maxSpeed = getSpeed(hp) - tuning.maxSpeed, .torque = torque - tuning.torque};
    case CarRefitType::Turbine:
    case CarRefitType::Chip:
    case CarRefitType::Intercooler:
      // These parts scale what is there and drop the fraction: torque 410 with a share of 0.15
      // adds 61.
      return {.maxSpeed = std::trunc(tuning.maxSpeed * hpAdd), .torque = std::trunc(tuning.torque * torqueAdd)};
    case CarRefitType::Wheel:
      return {.frontGrip = frontGrip - tuning.frontGrip, .rearGrip = frontGrip - tuning.frontGrip};
    case CarRefitType::Brake: return {.brake = brake - tuning.brake};
    case CarRefitType::GearBox: return {.shiftTime = -shift};
    case CarRefitType::Exhaust:
    case CarRefitType::ExhaustPipe: break;
  }
  return {};
}

ModificationUpgrades CarEningConfig::EquippedUpgrades(const std::string& carId,
                                                      const ModificationController& tuning) const {
  ModificationUpgrades upgrades{};
  // A part's slot is its index in carEningList. Every delta is taken from the same tuning, so a
  // turbine's share doesn't include what an equipped engine adds.
  for (size_t i = 0; i < std::min(carEningList.size(), upgrades.size()); ++i)
    if (carEningList[i]->GetAddEquip(carId)) upgrades[i] = carEningList[i]->getUpGradeData(tuning);
  return upgrades;
}

}  // namespace carbox
