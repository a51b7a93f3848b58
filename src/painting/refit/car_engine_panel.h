#pragma once

#include "engine/core/resources.h"
#include "engine/ui/fwd.h"
#include "vehicle/catalogue/car_refit_data.h"

namespace carbox {

class CarEningItem;

/// The refit workshop's parts: engines on one tab, everything else on the other, with the car's figures before and
/// after the selected part.
class CarEnginePanel : public Component {
 public:
  Ref<ui::Text> cutHp, curTor, curMaxrpm, curreontGrip, curCD, curbrake, curShiftTime;
  Ref<ui::Text> hp, toroue, maxrpm, reontGrip, cd, brake, shiftTime;
  Ref<GameObject> buyBtn, chongzhiBtn, setBtn;
  Ref<ui::Text> shiyongState;
  Assets<CarRefitData> dataList;
  Prefab unitClone;
  Ref<GameObject> listParent;
  std::vector<Ref<CarEningItem>> itemList;
  int curTab = 0;  ///< 0: engines; 1: the rest
  ModificationUpgrades upgradeDatas{};
  Ref<GameObject> mainPanel, enginGo, maliInfo, otherInfo;
  float lastPower = 0;

  void onInit();
  void onSelectBtn(int idx);
  void onHide();
  void onShowList();
  void onSelectItem(const std::shared_ptr<CarRefitData>& data, CarEningItem& item);
  void onRefresh();
  void onBuy();
  void onShiYong();
  void onChongZhi();
  void onClose();

  /// Slots for the equipped parts but those of `without`'s type, then `selected`; the rest add nothing.
  static ModificationUpgrades Preview(const Assets<CarRefitData>& parts, const std::string& carId,
                                      const ModificationController& tuning, const CarRefitData* selected);
  /// Slots for every equipped part.
  static ModificationUpgrades Equipped(const Assets<CarRefitData>& parts, const std::string& carId,
                                       const ModificationController& tuning);
  /// A preview figure against the current one: green when larger, red when smaller.
  static std::string Compare(float current, float preview, const std::string& text);

  const std::shared_ptr<CarRefitData>& Selected() const { return _data; }

 private:
  bool OnTab(const CarRefitData& part) const { return (part.refiType == CarRefitType::Engine) == (curTab == 0); }
  void RefreshMarks();

  std::shared_ptr<CarRefitData> _data;
  int _curItem = 0;
  Ref<CarEningItem> _item;
};

/// One part in the list.
class CarEningItem : public Component {
 public:
  Ref<ui::Text> title, moneyTxt;
  Ref<ui::Image> icon;
  Ref<GameObject> lockGroup, select, equipState, yiyongyoul;
  std::shared_ptr<CarRefitData> _data;

  void onInit(std::shared_ptr<CarRefitData> data);
  void onRefresh();
  void onSelect(bool bo);
  void onClickItem();
};

}  // namespace carbox
