#pragma once

#include "engine/core/resources.h"
#include "engine/ui/fwd.h"
#include "foundation/navigation/ui_manager.h"
#include "vehicle/blueprint/blueprint_data.h"

// The prototype painting editor of the debug scene. Every screen works on the painting manager's current car, and
// stores its blueprint after each change.
namespace carbox {

class PaintingMenuController : public BaseController {
 public:
  /// Opens the catalogue's first car.
  void ToPainting();
};

class PaintingController : public BaseController {
 public:
  std::shared_ptr<VehiclePaitingData> Data;

  void ToBody();
  void ToWheel();
  void ToDecal();
  void ToPaintColor();
  void ToWrap();
  void Close() { Pop(); }
};

/// Exchanges and paints the parts besides body and wheels, one category at a time.
class BodyController : public BaseController {
 public:
  Ref<GameObject> rootCategory, rootItems;
  Prefab categoryCell, itemCell;
  std::shared_ptr<VehiclePaitingData> Data;
  BlueprintRuntimeData blueprintRuntimeData;
  std::vector<BlueprintCategoryRowData> blueprintCategoryRowDatas;
  Assets<ItemEntity> items;
  int categoryIndex = 0;
  int itemIndex = 0;  ///< -1 when the mounted item is not listed
  std::array<Color, 3> colorList{Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}};

  const ItemCategory& CurrentCategory() const { return *blueprintCategoryRowDatas[categoryIndex].itemCategory; }

  void OnEnable() override;
  void OnClickCategory(int index);
  void OnClickItem(int index);
  void OnClickMaterial(int index);
  void OnClickColor(int index);
  void Close() { Pop(); }

 private:
  BlueprintRuntimeRowData& CurrentRow() { return *blueprintRuntimeData.GetRowData(CurrentCategory().ID()); }
  void ListItems();
  void RepaintAndStore();
};

/// The body's colour and finish.
class PaintColorController : public BaseController {
 public:
  Ref<GameObject> rootColor;
  Prefab cellPrefab;
  std::vector<Color> colors;
  Ref<ui::ColorPicker> colorPicker;
  Color currentColor;

  void OnEnable() override;
  void OnClickColor(int index);
  void OnColorChanged(Color color);
  /// Gives every row `currentColor`.
  void ChangeColor();
  void OnClickMaterial(int index);
};

class WrapController : public BaseController {
 public:
  Ref<GameObject> rootWrap;
  Prefab cellPrefab;
  Assets<WrapData> wrapDatas;

  void OnEnable() override;
  /// Applies that wrap.
  void OnClickColor(int index);
};

/// Lists the categories of decals.
class DecalController : public BaseController {
 public:
  Ref<GameObject> rootCategory;
  Prefab categoryCell;
  Assets<DecalCategoryData> dataList;

  void OnEnable() override;
  void OnClickCategory(int index);
  void LoadSet() {}
  void SaveSet() {}
  void Delete() {}
};

/// Places the decals of one category, and lists the car's layers.
class DecalEditController : public BaseController {
 public:
  std::shared_ptr<DecalCategoryData> categoryData;
  Ref<GameObject> rootDecal, rootDecalCommand;
  Prefab decalCell, decalCommandCell;
  Assets<DecalData> dataList;
  Ref<GameObject> toolPanel, barPanel;
  Ref<ui::ColorPicker> colorPicker;
  Ref<ui::Image> imRT, imDepth;  ///< the painter's latest texture and depth map

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void OnClickDecal(int index);
  /// Does nothing while a layer is selected.
  void OnClickDecalCommand(int index);
  void OnColorChanged(Color color);
  void OnCommandChanged();

 private:
  void ListLayers();
  void ShowTool(bool shown);
};

}  // namespace carbox
