#pragma once

#include "engine/core/resources.h"
#include "engine/ui/fwd.h"
#include "painting/screen/painting_system_panel.h"

namespace carbox {

class CarPaintingUnitData;
class PriceDataBase;
struct DecalData;
struct ItemEntity;
struct MaterialData;
struct PaintingCartData;
struct WrapData;

/// A cell of the painting screen: a scheme, a part, a wrap, a decal or a finish. Priced cells stay locked until paid
/// for.
class PaintingItemUnit : public Component {
 public:
  Ref<ui::Image> markImage;
  Ref<ui::Text> nameText;
  Ref<GameObject> selectCover;
  Ref<GameObject> lockPane;
  int index = 0;  ///< its place in the list; of a scheme cell, the scheme's index

  virtual std::string CategoryID() const { return ""; }
  virtual std::string KeyID() const { return ""; }
  virtual PriceDataBase* PriceData() const { return nullptr; }
  virtual int PriceCount() const { return 0; }

  void Update() override;
  virtual void SetSelect(bool isSelect);
  /// The cell's button: applies the item to the car on show and puts it in the cart.
  virtual void SelectItem();

  bool IsUnlock() const;
  void SetIsUnlock(bool value);
  /// Pays the price when the balance suffices.
  bool CheckCanPay() const;
  PaintingCartData cartData() const;

 protected:
  /// The shared first steps of a pick.
  void Pick(bool checkCategory);

 private:
  mutable int isUnlockInt = -1;
};

class PaintingItemUnitShow : public PaintingItemUnit {
 public:
  CarPaintingUnitData* data = nullptr;  ///< good until the list is rebuilt

  void Init(CarPaintingUnitData& scheme);
  void SelectItem() override;
};

class PaintingItemUnitItemEntity : public PaintingItemUnit {
 public:
  std::shared_ptr<ItemEntity> itemEntity;
  std::shared_ptr<PriceDataBase> itemData, doorData, wheelData;

  void Init(std::shared_ptr<ItemEntity> item);
  std::string CategoryID() const override;
  std::string KeyID() const override;
  PriceDataBase* PriceData() const override;
  int PriceCount() const override;
  void SelectItem() override;
};

class PaintingItemWrap : public PaintingItemUnit {
 public:
  std::shared_ptr<WrapData> wrapData;
  std::shared_ptr<PriceDataBase> sprayPaintData;

  void Init(std::shared_ptr<WrapData> wrap);
  std::string CategoryID() const override;
  std::string KeyID() const override;
  PriceDataBase* PriceData() const override { return sprayPaintData.get(); }
  int PriceCount() const override;
  void SelectItem() override;
};

class PaintingItemDecal : public PaintingItemUnit {
 public:
  std::shared_ptr<DecalData> decalData;
  std::shared_ptr<PriceDataBase> sprayPaintData, coinData;  ///< decals; stickers

  void Init(std::shared_ptr<DecalData> decal);
  std::string CategoryID() const override;
  std::string KeyID() const override;
  PriceDataBase* PriceData() const override;
  int PriceCount() const override;
  void SelectItem() override;
};

/// The item list of the down pane, rebuilt for every page.
class PaintingItemListPane : public Component {
 public:
  Ref<GameObject> grid;
  Prefab itemShowClone, itemItemEntityClone, itemWrap, itemDecal;
  std::vector<Ref<PaintingItemUnit>> unitList;
  Ref<PaintingItemUnit> currentItem;
  PaintPageType pageType = PaintPageType::MainShow;

  void CreateList();
  /// None when `index` is out of range.
  void SelectItem(int index);
  void SelectItem(PaintingItemUnit* item);
  /// Shows only the cells of that category; all with an empty id.
  void SetListCategory(const std::string& categoryID);

 private:
  template <class Cell>
  Cell& Add(const Prefab& clone);
  void CreateSchemes();
  void CreateParts();
  void CreateWraps();
  void CreateDecals();
  /// The last cell for which `matches` holds, or else the first.
  void SelectLast(const std::function<bool(PaintingItemUnit&)>& matches);
};

}  // namespace carbox
