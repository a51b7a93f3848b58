#pragma once

#include "vehicle/catalogue/catalogue_assets.h"
#include "vehicle/tuning/modification_data.h"

namespace carbox {

class CarPaintingData;
class CarPaintingDataOld;
class ModificationController;
struct VehiclePaitingData;

/// The shop's categories: sports, SUV, luxury, classic, supercar.
enum class CarType { YunDong, SUV, HaoHua, JingDian, ChaoPao, COUNT };
inline constexpr int kCarTypeCount = static_cast<int>(CarType::COUNT);
constexpr std::array<std::string_view, kCarTypeCount> EnumNames(CarType) {
  return {"YunDong", "SUV", "HaoHua", "JingDian", "ChaoPao"};
}

/// A car that the player can own. What the player has done with it lives in the preferences, under keys with its `id`.
class CarData {
 public:
  std::string id;
  std::string title;
  ui::Sprite carSprite;
  int price = 0;      ///< in the shop's currency; a car that costs nothing is owned from the start
  int money = 0;      ///< price in money
  int gold = 0;       ///< price in keys
  int numberID = 0;   ///< its place in the catalogue, set by CarConfig
  std::string jiasu;  ///< seconds from 0 to 100 km/h, as the shop shows them
  int km = 0;
  CarType type = CarType::YunDong;
  Color carDefaultColor;
  std::string prefabName;  ///< of the finished factory car under "Cars/"
  ModificationUpgrades upgradeDatas{};
  std::shared_ptr<Material> mt;
  std::shared_ptr<Material> colorMaterial;  ///< the trim that shows `carColor`, shared by every copy of the car
  float fuel = 0, health = 0;
  std::shared_ptr<VehiclePaitingData> vehicleData;

  bool HaveBuy() const;
  void SetHaveBuy(bool value);

  Color carColor() const;
  void SetCarColor(Color value);
  /// Gives `colorMaterial` the stored colour.
  void ReadMaterialColor() const;
  /// Stores the colour that `colorMaterial` has now.
  void SaveMaterialColor();
  const std::shared_ptr<Material>& GetColorMaterial() const { return colorMaterial; }

  /// None, and an error in the log, when the template is missing.
  Prefab prefab() const;
  /// The painting schemes, loaded on first use.
  CarPaintingData& PaintingData();
  CarPaintingDataOld& PaintingDataOld();

  /// Applies the refit parts equipped on the selected car to `tuning`.
  void onSetAttrip(ModificationController& tuning);
  static std::string_view getWheelTypeName(int type);

  // Fuel and health, stored together.
  void Init() { LoadData(); }
  void LoadData();
  void SaveData();

 private:
  std::shared_ptr<CarPaintingData> paintingData;
  std::shared_ptr<CarPaintingDataOld> paintingDataOld;
};

}  // namespace carbox
