#pragma once

#include "engine/animation/tween.h"
#include "engine/core/resources.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "foundation/canvas/menu_canvas.h"
#include "vehicle/parts/part_types.h"
#include "vehicle/showroom/focus_rotate_camera.h"

namespace carbox {

enum class PaintPageType {
  MainShow,
  ExteriorSelect,  ///< the scheme list
  ItemEntity,      ///< the parts of one area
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

/// The tabs over the item list.
enum class PaintingTipType {
  ExteriorShow,
  InteriorShow,
  Door,
  ItemEntity,
  BodyColor,
  Wrap,
  Decal,
  Sticker,
  Tire,
  WheelHub,
  Caliper,
  Rack,
  RoofLight,
  Null
};

class DecalToolView;
class HVChangeScrollView;
class PaintingCartPopUp;
class PaintingChangeMaterialPane;
class PaintingColorPane;
class PaintingDecalEditPane;
class PaintingDecalPane;
class PaintingDownPane;
class PaintingItemListPane;
class PaintingLeftPane;
class PaintingPopUp;
class PaintingSelectCategoryPane;
class PaintingSelectCategoryUnit;
class PaintingSelectTypeTipPane;
class PaintingTipSelectUnit;
class PaintingTopPane;
class PaintingUnlockButton;
class PaintingWheelHubPane;
class ScrollRectCenter;
struct DescriptionScriptableData;

/// The painting screen: a state machine over pages, each of which shows some of its panes.
class PaintingSystemPanel : public SingletonBehaviour<PaintingSystemPanel> {
 public:
  Ref<PaintingDownPane> downPane;
  Ref<PaintingLeftPane> leftPane;
  Ref<PaintingTopPane> topPane;
  Ref<PaintingDecalPane> decalPane;
  Ref<PaintingPopUp> popUp;
  Ref<PaintingCartPopUp> cartPopUp;
  PaintPageType pageType = PaintPageType::MainShow;
  FocusPartType partType = FocusPartType::Body;  ///< the area picked last
  bool haveChange = false;                       ///< a cell has been picked since the scheme was chosen or saved

  /// Opens it on the scheme list.
  void Show();
  void SetPage(PaintPageType page);
  /// Opens the page of a picked area.
  void SelectPart(FocusPartType focusPartType);
  void BackButton();
  void Close();
  /// Whether the decal tool is out, which is while a layer is being edited.
  bool DecalToolOpen() const;

  /// The ids of the currencies that the open panes sell for, whose counts the top bar shows.
  std::vector<std::string> PriceIdsOnShow() const;

  static PaintPageType PageType() { return Instance() ? Instance()->pageType : PaintPageType::MainShow; }
  static FocusPartType PartType() { return Instance() ? Instance()->partType : FocusPartType::Body; }
  static bool IsShown() {
    const auto* menu = MenuCanvas::Instance();
    return menu && menu->paintingSystemPanel && menu->paintingSystemPanel->Object().ActiveSelf();
  }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Frames the car for the page; while decals are placed, the camera holds still and looks straight at the point
  /// being painted. Closing gives the menu its own framing back.
  void FrameCamera(bool open);

  std::optional<FocusRotateValue> orbitBeforePainting;
};

/// Along the bottom: tabs, the category strip, the item list and the widgets of the page.
class PaintingDownPane : public Component {
 public:
  Ref<PaintingSelectTypeTipPane> typeTipPane;
  Ref<PaintingItemListPane> itemListPane;
  Ref<PaintingSelectCategoryPane> selectCategoryPane;
  Ref<GameObject> addButton, changeSizeButton;
  Ref<PaintingWheelHubPane> wheelHubPane;
  Ref<PaintingColorPane> colorPane;
  Ref<PaintingUnlockButton> unlockButton;
  Ref<GameObject> saveDeletePane, saveAllColorButton;
  Ref<GameObject> sheet;  ///< what slides in and out
  Ref<HVChangeScrollView> hvChangeScrollView;
  float horizontalHeight = 211, verticalHeight = 600;
  bool isHorizontal = true;
  bool isShow = false;
  PaintPageType pageType = PaintPageType::MainShow;

  void SetPage();
  void SetShow(bool show);
  void MoveSoon();
  void ChangeSizeButton();
  void AddButton();
  void SaveAllColorButton();

 private:
  void DoAnimation();

  Tween positionTween;
};

/// Along the left: the finishes, or the decal layers.
class PaintingLeftPane : public Component {
 public:
  Ref<PaintingChangeMaterialPane> changeMaterialPane;
  Ref<PaintingDecalEditPane> decalEditPane;
  PaintPageType pageType = PaintPageType::MainShow;

  void Start() override;
  void SetPage();
};

/// Along the top: saving and deleting schemes, and flipping, mirroring and copying the layer being edited.
class PaintingTopPane : public Component {
 public:
  Ref<GameObject> saveButton, deleteButton, flipButton, mirrorButton, duplicateButton;
  Ref<ui::Image> flipImage, mirrorImage;
  std::array<ui::Sprite, 2> flipSprites, mirrorSprites;  ///< off, on

  void Update() override { ReflashButton(); }
  void ReflashButton();

  void SaveButton();
  void DeleteButton();
  void FlipButton();
  void MirrorButton();
  void DuplicateButton();
};

class PaintingSelectTypeTipPane : public Component {
 public:
  std::vector<Ref<PaintingTipSelectUnit>> tipList;

  void Start() override { SetPage(); }
  void SetPage();
  void SetTip(const std::vector<PaintingTipType>& typeList, PaintingTipType selectType);
  void SetSelect(PaintingTipType tipType);
};

/// One tab.
class PaintingTipSelectUnit : public Component {
 public:
  Ref<ui::Text> selectText, unSelectText;
  Ref<GameObject> selectObject, unSelectObject;
  PaintingTipType tipType = PaintingTipType::Null;
  bool isSelect = false;

  void Init(PaintingTipType type);
  void SetSelect(bool select);
  void TouchTip();

  /// The name that a tab shows, which for parts depends on the area picked.
  static std::string TipName(PaintingTipType type, FocusPartType partType);
};

/// The strip of categories on the wrap, decal and sticker pages; its first cell stands for all.
class PaintingSelectCategoryPane : public Component {
 public:
  Ref<PaintingSelectCategoryUnit> allUnit;  ///< all categories
  Prefab unitClone;                         ///< one category
  Ref<GameObject> layout;
  Ref<ScrollRectCenter> scrollRectCenter;
  std::vector<Ref<PaintingSelectCategoryUnit>> unitList;

  void OnEnable() override;
  void OnDisable() override;
  void Show();
  void CreateList();
  void SelectItem(int selectID);
};

class PaintingSelectCategoryUnit : public Component {
 public:
  Ref<ui::Text> nameText;
  std::shared_ptr<const DescriptionScriptableData> data;

  void Init(std::shared_ptr<const DescriptionScriptableData> category);
  void TouchButton();
};

/// What a scheme is saved as: the name typed without the blanks around it, and "未命名" when that leaves nothing, which
/// would show as a scheme without a name.
std::string SchemeNameOf(std::string_view typed);

/// The painting screen's question, with an optional name field; its text goes through SchemeNameOf.
class PaintingPopUp : public Component {
 public:
  using TextAction = std::function<void(const std::string&)>;

  Ref<ui::Text> titleText;
  Ref<ui::InputField> inputField;

  void Show(std::string_view title, TextAction okAction) { Show(title, std::move(okAction), {}, false, ""); }
  void Show(std::string_view title, TextAction okAction, bool showInputField, std::string_view inputFieldText) {
    Show(title, std::move(okAction), {}, showInputField, inputFieldText);
  }
  void Show(std::string_view title, TextAction okAction, Action cancleAction, bool showInputField,
            std::string_view inputFieldText);
  void OKButton();
  void CancelButton();
  void Close() { Object().SetActive(false); }

 private:
  TextAction ok;
  Action cancel;
};

}  // namespace carbox
