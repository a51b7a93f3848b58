#pragma once

#include "foundation/templates/singleton.h"
#include "vehicle/catalogue/car_data.h"

namespace carbox {

/// The cars of the shop, and which of them the player drives.
class CarConfig : public SingletonBehaviour<CarConfig> {
 public:
  Assets<carbox::CarData> carList;  ///< in shop order

  void Awake() override;
  void Start() override;

  /// The car that a game scene builds; it outlasts scene loads, and is none until a car has been made current.
  static const std::shared_ptr<carbox::CarData>& CarData();
  static void SetCarData(std::shared_ptr<carbox::CarData> car);
  /// Makes the selected car current, if the scene has a catalogue.
  static void SetCurrentCarData();

  /// The selected car.
  std::shared_ptr<carbox::CarData> CurrentCarData() const;
  /// An unknown id gives the first car.
  std::shared_ptr<carbox::CarData> GetCarDataFromID(std::string_view truckID) const;
  int CurrentTruckNumberID() const;

  /// How many cars the player owns.
  int CarGetHaveTypeNum() const;
  float getTruckUnLockNum() const { return static_cast<float>(CarGetHaveTypeNum()); }
  /// How many refit parts were bought for the selected car.
  int CarItemGetHaveTypeNum() const;

  // The shop's "new" markers: whether there is a car that the player lacks and can afford.
  bool GetCarNewRadPoint() const;
  bool GetCarIdNewRadPoint(std::string_view carId) const;
  bool GetCarTypeNewRadPoint(CarType type) const;
};

/// The stored choice of car.
class DataManager : public SingletonBehaviour<DataManager> {
 public:
  void Start() override;

  static std::string SelectCarID();
  /// Also makes that car current.
  static void SetSelectCarID(std::string_view value);
  static int SelectCarIdx();
  static void SetSelectCarIdx(int value);
};

}  // namespace carbox
