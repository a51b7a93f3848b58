#pragma once

#include "foundation/templates/singleton.h"
#include "vehicle/catalogue/catalogue_assets.h"
#include "vehicle/tuning/modification_data.h"

namespace carbox {

class ModificationController;

enum class CarRefitType { Engine, Turbine, Wheel, Exhaust, Chip, Brake, GearBox, Intercooler, ExhaustPipe };
constexpr std::array<std::string_view, 9> EnumNames(CarRefitType) {
  return {"Engine", "Turbine", "Wheel", "Exhaust", "Chip", "Brake", "GearBox", "Intercooler", "ExhaustPipe"};
}

/// A workshop part that changes a car's tuning. It is bought and equipped for each car separately.
struct CarRefitData {
  std::string id;
  CarRefitType refiType = CarRefitType::Engine;
  std::string itemName;
  int money = 0;
  int hp = 0;           ///< an engine's power
  float hpAdd = 0;      ///< the share of top speed that a turbine, chip or intercooler adds
  int torque = 0;       ///< an engine's torque, N·m
  float torqueAdd = 0;  ///< the share of torque that a turbine, chip or intercooler adds
  float frontGrip = 0;  ///< the grip that a wheel part gives both axles
  float RearGrip = 0;
  int brake = 0;    ///< a brake's torque, N·m
  float shift = 0;  ///< seconds that a gearbox takes off a shift
  std::string sound;
  ui::Sprite icon;

  void Fields(auto& field) {
    field.Required("id", id);
    field.Required("refiType", refiType);
    field.Required("itemName", itemName);
    field.Required("money", money);
    field("hp", hp);
    field("hpAdd", hpAdd);
    field("torque", torque);
    field("torqueAdd", torqueAdd);
    field("frontGrip", frontGrip);
    field("RearGrip", RearGrip);
    field("brake", brake);
    field("shift", shift);
    field("sound", sound);
  }

  /// For the selected car.
  bool HaveBuy() const;
  void SetHaveBuy(bool value) const;
  bool GetAddEquip(const std::string& carId) const;
  void SetAddEquip(const std::string& carId, bool value) const;

  /// What this part adds to a car's stored tuning.
  ModificationUpgradeData getUpGradeData(const ModificationController& dataCon) const;
  ModificationUpgradeData getUpGradeData(const ModificationRuntimeData& tuning) const;
  /// The top speed of an engine of that power, in km/h.
  static int getSpeed(int value) { return static_cast<int>(value * 0.2) + ModificationConstants::MaxSpeedToPowerBase; }
};

/// Every refit part.
class CarEningConfig : public SingletonBehaviour<CarEningConfig> {
 public:
  Assets<CarRefitData> carEningList;
  ModificationUpgrades upgradeDatas{};  ///< those of the car on show

  /// One delta for each part, zero unless it is equipped on that car. Parts past the last slot do not count.
  ModificationUpgrades EquippedUpgrades(const std::string& carId, const ModificationController& tuning) const;
};

}  // namespace carbox
