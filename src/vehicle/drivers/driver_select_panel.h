#pragma once

#include "engine/ui/fwd.h"
#include "foundation/panels/menu_base_view.h"
#include "vehicle/drivers/driver_manager.h"

namespace carbox {

class PriceDataBase;

/// The garage page where the player picks who drives and who rides along, and buys figures. The camera flies to the
/// seat of a chosen figure, or circles one that stands in the line-up.
class DriverSelectPanel : public MenuBaseView {
 public:
  std::shared_ptr<PriceDataBase> priceData;  ///< what a figure is paid with
  Ref<ui::Text> driverName, driverState, priceLab;
  Ref<GameObject> buyBtn, driveBtn, rideBtn, leaveBtn;

  /// Shows the line-up, starting at the chosen driver.
  void Open();
  void PreviousButton() { Step(-1); }
  void NextButton() { Step(1); }
  void BuyButton();
  /// Puts the figure at the wheel; the one that drove takes its seat if it rode along.
  void DriveButton();
  void RideButton();
  /// Leaves the passenger's seat empty.
  void LeaveButton();
  void BackButton();

 private:
  void Step(int by);
  void Reflash();
  /// Seats the choice in the car on show.
  static void Reseat();
  DriverData* Selected() const;
};

}  // namespace carbox
