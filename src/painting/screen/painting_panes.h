#pragma once

#include "painting/screen/painting_item_list.h"

namespace carbox {

struct BlueprintRuntimeData;
class DecalCommand;
class DragLayoutChildrenOrderController;

/// The colour of the body, of a part, or of the decal being edited.
class PaintingColorPane : public Component {
 public:
  Ref<ui::ColorPicker> colorPicker;
  Color currentColor = kWhite;  ///< the last picked

  void Show();
  /// Puts the colour of what the page edits into the picker, and takes it as the current one.
  void Reflash();
  void OnColorChanged(Color color);
  void ChangeColor();
  /// Gives every row the current colour.
  void SaveToAllBody();
};

class PaintingChangeMaterialUnit : public PaintingItemUnit {
 public:
  std::shared_ptr<PriceDataBase> payMaterialData;
  std::shared_ptr<MaterialData> materialData;

  void Init(std::shared_ptr<MaterialData> material);
  std::string KeyID() const override;
  PriceDataBase* PriceData() const override { return payMaterialData.get(); }
  int PriceCount() const override;
  void SelectItem() override;
  void ChangeMaterial();
};

/// The finishes.
class PaintingChangeMaterialPane : public Component {
 public:
  Prefab unitClone;
  Ref<GameObject> layout;
  std::vector<Ref<PaintingChangeMaterialUnit>> unitList;

  void Start() override;
  void Show();
  void CreateList();
  void Reflash();
  void SelectUnit(const MaterialData* materialData);
  void SelectUnit(PaintingItemUnit* unit);
};

/// Shows the decal tool while a layer is being edited, and stores the layers whenever they change.
class PaintingDecalPane : public Component {
 public:
  Ref<DecalToolView> toolPanel;

  void OnEnable() override;
  void OnDisable() override;
  void OnCommandChanged();

 private:
  Routine Listen();

  Ref<GameObject> listened;
};

class PaintingDecalEditUnit : public Component {
 public:
  Ref<ui::Image> markImage;
  Ref<GameObject> selectCover;
  int index = 0;
  std::shared_ptr<DecalCommand> decalCommand;

  void Init(std::shared_ptr<DecalCommand> command);
  void SetSelect(bool isSelect);
  void SelectItem();
  bool isSticker() const;
};

/// The car's decal layers, in paint order; a long press picks one up to move it.
class PaintingDecalEditPane : public Component {
 public:
  Prefab unitClone;
  Ref<GameObject> layout;
  Ref<DragLayoutChildrenOrderController> orderController;
  std::vector<Ref<PaintingDecalEditUnit>> unitList;

  void OnEnable() override;
  void OnDisable() override;
  void Show();
  void CreateList();
  void SelectItem(PaintingDecalEditUnit& unit);
  void ReOrderDecal();
};

/// The tyre's sidewall on the wheel pages.
class PaintingWheelHubPane : public Component {
 public:
  Ref<ui::Slider> sizeSlider;

  void Show();
  void OnSizeChanged(float v);
  static int currentAxe();
};

/// Reads the blueprint of the car on show, lets `change` edit it, and stores it. Does nothing without a car.
void StoreCarOnShow(const std::function<void(BlueprintRuntimeData&)>& change);

}  // namespace carbox
