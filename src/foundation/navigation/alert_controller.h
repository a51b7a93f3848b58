#pragma once

#include "engine/core/resources.h"
#include "engine/ui/fwd.h"
#include "foundation/math/interp_float.h"
#include "foundation/navigation/ui_manager.h"

namespace carbox {

/// A modal message with any number of buttons, as an overlay of the default manager.
class AlertController : public BaseController {
 public:
  Ref<ui::Text> title, content;
  Ref<ui::RectTransform> hlg;  ///< holds the row of buttons
  Prefab buttonPrefab;
  Ref<ui::Button> cancelBt;
  Ref<ui::RectTransform> window;
  bool forceWaiting = false;  ///< set it after Show to lock the buttons for a countdown

  /// None without a default manager that has an alert.
  static AlertController* Show(std::string_view title, std::string_view content, std::function<void(int)> onButtonClick,
                               bool cancelable, std::vector<std::string> btns);
  void Close();

  void ViewWillAppear(bool animated) override;
  void ViewWillDisappear(bool animated) override;
  void Update() override;

 private:
  void SetButtons(std::vector<std::string> labels);
  void OnClick(int idx);
  void RefreshButtons();

  std::function<void(int)> onButtonClick;
  std::vector<std::string> buttonList;
  std::vector<Ref<ui::Button>> buttons;
  std::vector<Ref<ui::Text>> titles;
  Ref<GameObject> lineCanvas;
  MathUtil::InterpFloat waitingTimer;
};

/// A spinner over the default manager's screens, which gives up after 30 s.
class WaitingController : public BaseController {
 public:
  Ref<GameObject> indicator;

  static void Show();
  static void Hide();
  void Close() { Manager().Hide<WaitingController>(); }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace carbox
