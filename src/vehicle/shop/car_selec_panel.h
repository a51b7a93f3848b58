#pragma once

#include "foundation/panels/menu_base_view.h"
#include "vehicle/catalogue/car_data.h"

namespace carbox {

/// The picker of a car type, through which the shop is entered.
class CarSelecPanel : public MenuBaseView {
 public:
  enum class LastPage { Main, TestPage };

  /// Where closing the picker or the shop leads.
  static inline LastPage lastPage = LastPage::Main;

  std::vector<Ref<GameObject>> newPoints;  ///< by car type

  void OnEnable() override { onRefreshChickPoint(); }
  void Start() override { onRefreshChickPoint(); }

  void onClickCarImg(CarType type);
  void onClose();
  void onRefreshChickPoint() { ShowNewPoints(newPoints); }

  /// Shows the marker of each car type that has a new, affordable car.
  static void ShowNewPoints(const std::vector<Ref<GameObject>>& markers);
  static void ReturnToLastPage();
};

}  // namespace carbox
