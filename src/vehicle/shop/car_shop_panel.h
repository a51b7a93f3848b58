#pragma once

#include "engine/ui/fwd.h"
#include "vehicle/catalogue/car_data.h"

namespace carbox {

class PriceDataBase;

/// One car in the shop's list.
class CarShopItem : public Component {
 public:
  Ref<GameObject> selectImg;
  Ref<ui::Image> icon;
  Ref<ui::Text> carName;
  Ref<GameObject> suo;  ///< the lock
  Ref<GameObject> newImg;

  const std::shared_ptr<CarData>& Data() const { return data; }

  void onInit(std::shared_ptr<CarData> car);
  void onCheckItemPoint();
  void onShowSelect(bool flag) { selectImg->SetActive(flag); }
  void onClick();

 private:
  std::shared_ptr<CarData> data;
};

/// The shop: browsing puts a car on show, where it can be bought and chosen to drive.
class CarShopPanel : public Component {
 public:
  std::shared_ptr<PriceDataBase> priceData;  ///< what `price` is paid in
  int videoPriceLimit = 0;                   ///< a car of up to this price can also be had for a video
  Ref<GameObject> buyBtn, goldBtn, videoBtn, buyAllBtn;
  Ref<ui::Text> moneyLab;
  Ref<ui::Text> carTitle;
  std::vector<Ref<GameObject>> selectList;       ///< the mark on each type's tab
  std::vector<Ref<GameObject>> newPoints;        ///< by car type
  Ref<ui::Text> mali, niuju, zhuansu, zhiliang;  ///< power, torque, top speed and acceleration
  Prefab unitClone;
  Ref<GameObject> grid;
  Ref<GameObject> jiashiBtn;  ///< the drive button
  Ref<ui::Text> jiashiState;

  void onInit(CarType type);
  void onClickTab(CarType type);
  void onShowList(CarType type);
  void onClickItem(CarShopItem& item);
  void CreateNewTruck(const CarData& data);
  void onClose();

  /// Shows the buttons that fit the car on show.
  void Reflash();
  /// Fits the car on show with its refit parts and shows its figures.
  void onRefreshData();
  void onRefreshChickPoint();

  void onBuy();
  /// Pays in keys.
  void onGoldBuy();
  /// Names the price of all missing cars, and asks before `onBuyAllBtn` pays it.
  void BuyAllButton();
  void onBuyAllBtn();
  /// Gives the car on show for a video.
  void VideoSuccess();
  /// Selects the car on show.
  void onJiaShi();

 private:
  void CompletePurchase(CarData& car);
  /// Refreshes all that shows whether a car is owned.
  void Restock();

  std::vector<Ref<CarShopItem>> itemList;
  Ref<CarShopItem> selectedItem;
};

}  // namespace carbox
