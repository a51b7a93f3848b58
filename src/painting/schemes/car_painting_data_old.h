#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "vehicle/parts/part_types.h"

namespace carbox {

struct CarPaintingDataDoor {
  DoorOpenType openType = DoorOpenType::Normal;
  Color color;

  void Fields(auto& field) {
    field("openType", openType);
    field("color", color);
  }
};

/// A scheme of the older store.
struct CarPaintingDataUnit {
  std::string showName;
  CarPaintingDataDoor door;
  bool isDefault = false;  ///< not stored

  void Fields(auto& field) {
    field("showName", showName);
    field("door", door);
  }
};

/// The scheme store that came before CarPaintingData: custom schemes as JSON in the preferences, default schemes in a
/// text asset. The game no longer uses it.
class CarPaintingDataOld {
 public:
  std::string carID;
  std::vector<CarPaintingDataUnit> defaultDataList, customDataList;

  void Init(std::string id);
  int currentSelectID() const;
  void SetCurrentSelectID(int value);
  /// The first scheme when the selection is out of range.
  CarPaintingDataUnit* CurrentData();

  void LoadData();
  void SaveCustomData() const;
  /// For authoring: writes into the assets.
  void SaveDefaultData() const;
  void CreateNullData();
  void DeleteData(int index);
  void ReplaceData(int /*index*/) {}
  void ResetCustomsID(int index) { SetCurrentSelectID(index); }
  void LoadTestData() { Init("00000"); }

 private:
  std::string CustomKey() const { return "CarPaintingData" + carID + "CustomJson"; }
  std::string DefaultName() const { return "DefaultJson_" + carID; }
};

/// An authoring check that the older store's folder can be written and read.
class CarPaintingTxt : public Component {
 public:
  std::string fileName = "TestFile";
  std::string fileInfo = "This is Test";

  void TestWrite() const;
  void TestRead() const;
};

}  // namespace carbox
