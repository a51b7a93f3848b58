#pragma once

#include "vehicle/blueprint/blueprint_data.h"

namespace carbox {

/// One painting scheme: a name, and the slot that its blueprint is stored in. Without a name it is an empty slot.
class CarPaintingUnitData {
 public:
  std::string showName;
  bool isDefault = false;
  std::string configID;
  std::string saveSlotId;

  void Fields(auto& field) {
    field("showName", showName);
    field("isDefault", isDefault);
    field("configID", configID);
    field("saveSlotId", saveSlotId);
  }

  std::string key() const { return BlueprintKey(configID, saveSlotId); }
  bool IsNull() const { return showName.empty(); }
  std::string ShowName() const { return IsNull() ? "空" : showName; }

  /// The blueprint, loaded on first use; none for an empty slot.
  BlueprintRuntimeData* runtimeData();
  void SetRuntimeData(BlueprintRuntimeData value) { blueprint = std::move(value); }

 private:
  std::optional<BlueprintRuntimeData> blueprint;
};

/// The painting schemes of one car. An index counts the default scheme first, then the custom ones.
///
/// The car on show always lives in the slot "Current", where every edit is stored at once; a scheme changes only when
/// the player saves into it.
class CarPaintingData {
 public:
  static constexpr const char* kDefaultSlot = "0";
  static constexpr const char* kCurrentSlot = "Current";

  BlueprintRuntimeData runtimeData;  ///< the working copy of the selected scheme, which cars are built from
  std::string carID;
  std::vector<CarPaintingUnitData> defaultDataList;  ///< the factory look
  std::vector<CarPaintingUnitData> customDataList;
  std::shared_ptr<VehiclePaitingData> vehicleData;

  void Init(std::string id, std::shared_ptr<VehiclePaitingData> vehicle);
  bool haveInit() const { return !carID.empty(); }

  int unitListCount() const { return static_cast<int>(defaultDataList.size() + customDataList.size()); }
  /// None when out of range. Good until a scheme is added or deleted.
  CarPaintingUnitData* UnitList(int id);
  int currentSelectID() const;
  void SetCurrentSelectID(int value);

  void LoadData();
  void SaveData();
  /// Appends an empty slot.
  void CreateNullData();
  /// The car on show keeps its look.
  void DeleteData(int index);
  /// Selects a scheme and rebuilds the car on show from it.
  void ResetCustomsID(int index);
  /// Discards unsaved changes.
  void Reset() { ResetCustomsID(currentSelectID()); }
  /// Saves the car on show into a custom scheme, and selects that.
  void ReplaceData(int index, std::string newName);
  /// The same, into the first empty slot or a new one.
  void SaveCurrentAsNew(std::string newName);
  /// Stores the car on show as "Current".
  void ReplaceCurrentData();
  /// Takes whatever has not been paid for off the car on show.
  void RemoveUnlockItem();
  void SetRuntimeSaveSortID(std::string_view saveSlotId);

 private:
  std::string ConfigId() const;
  /// The custom schemes as stored, each as this car's, in the slot of its place.
  std::vector<CarPaintingUnitData> StoredSchemes() const;
  CarPaintingUnitData* CustomUnit(int index);
  /// `index` if it names a scheme with a blueprint, otherwise that of the default scheme.
  int Selectable(int index);
  void CopyToWorkingCopy(int index);
  void TakeOffWhatAStoppedRunTriedOn();
};

}  // namespace carbox
