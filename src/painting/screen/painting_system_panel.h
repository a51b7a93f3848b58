#pragma once

#include "foundation/canvas/menu_canvas.h"
#include "vehicle/parts/part_types.h"

namespace carbox {

enum class PaintPageType {
  MainShow,
  ExteriorSelect,
  ItemEntity,
  BodyColor,
  Wrap,
  Decal,
  Sticker,
  Tire,
  WheelHub,
  Caliper,
  Rack,
  RoofLight
};

/// The painting screen.
// TODO: its panes and pages.
class PaintingSystemPanel : public SingletonBehaviour<PaintingSystemPanel> {
 public:
  PaintPageType pageType = PaintPageType::MainShow;
  FocusPartType partType = FocusPartType::Body;  ///< the area picked last
  bool haveChange = false;                       ///< the car on show differs from the selected scheme

  // TODO: open on the exterior page, and count "EnterPaintingPageUnit".
  void Show() { Object().SetActive(true); }
  /// The ids of the currencies that the open panes sell for, whose counts the top bar shows.
  // TODO: "Material" while the material pane is open, and the price id of the item list's first cell.
  std::vector<std::string> PriceIdsOnShow() const { return {}; }

  static PaintPageType PageType() { return Instance() ? Instance()->pageType : PaintPageType::MainShow; }
  static FocusPartType PartType() { return Instance() ? Instance()->partType : FocusPartType::Body; }
  static bool IsShown() {
    const auto* menu = MenuCanvas::Instance();
    return menu && menu->paintingSystemPanel && menu->paintingSystemPanel->Object().ActiveSelf();
  }
};

}  // namespace carbox
