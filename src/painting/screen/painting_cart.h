#pragma once

#include "engine/core/resources.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace carbox {

class DecalData;
class PaintingItemUnit;
class PriceDataBase;

/// A priced item that has been tried on the car.
struct PaintingCartData {
  std::string showName;
  ui::Sprite sprite;
  std::string categoryID;
  std::string keyID;  ///< its unlock key
  PriceDataBase* priceData = nullptr;
  int price = 0;

  bool isUnlock() const;
  void SetIsUnlock(bool value) const;
};

class PaintingCartUnit;

/// What the player has tried and not paid for; asked for when leaving an editing page.
class PaintingCartPopUp : public Component {
 public:
  Prefab unitClone;
  Ref<GameObject> layout;
  std::vector<Ref<PaintingCartUnit>> unitList;
  std::vector<PaintingCartData> cartDataList;

  void AddCartData(const PaintingCartData& data, bool checkCategory);
  void RemoveCartData(const PaintingCartData& data);
  /// Owes nothing more for `decal` once no layer on the car shows it.
  void RemoveUnshownDecal(const DecalData& decal);
  /// Asks for what is owed, or stores the car at once when nothing is.
  void CheckCart(Action finishAction);
  /// Wraps count as one category.
  static bool IsSameCategoryID(const std::string& id1, const std::string& id2);
  void CleanUnlock();
  void CleanRepet();
  void Show();
  void CreateList();
  PaintingCartUnit* GetUnitListRepet(const PriceDataBase* priceData);
  void OKButton();
  void CancleButton();
  void Close();

 private:
  Action finish;
};

/// The total in one currency.
class PaintingCartUnit : public Component {
 public:
  Ref<ui::Image> mark;
  Ref<ui::Text> countText;
  PriceDataBase* priceData = nullptr;
  int totalPrice = 0;

  void AddCartData(const PaintingCartData& data);
  bool CheckCanBuy() const;
  void BuySuccess();
};

/// Under the item list: buys the selected item at once.
class PaintingUnlockButton : public Component {
 public:
  Ref<ui::Text> priceText;
  Ref<ui::Image> markImage;
  Ref<PaintingItemUnit> itemUnit;

  void SetItem(PaintingItemUnit* item);
  void BuyButton();
};

}  // namespace carbox
