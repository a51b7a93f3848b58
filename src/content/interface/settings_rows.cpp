/*
 * Composes the settings rows for the menu and the pause page from a few shared builders. Each row
 * or tile is a widget around a vehicle or foundation component: clicks and drags call that
 * component's methods, and the component shows its state through the marks and texts bound to it.
 * The two pages share the sound, steering and sensitivity rows and differ in what they add below
 * them.
 */
#include "content/interface/settings_rows.h"

#include "engine/ui/ui.h"
#include "foundation/settings/setting_units.h"
#include "vehicle/input/control_setting.h"
#include "vehicle/input/setting_widgets.h"

namespace carbox::content {
namespace {

using namespace ui;
using SetType = SettingToggleUnit::SetType;
using SettingType = SettingSliderUnit::SettingType;

constexpr float kRowHeight = 72;
constexpr float kTitleWidth = 240;
constexpr float kSmallButton = 57;

// The title goes in front of the controls at a fixed width, so that the controls of different rows
// start at the same x.
Node SettingRow(const Node& title, Nodes controls) {
  controls.insert(controls.begin(), title.OneLine().Align(Anchor::Left).Width(kTitleWidth));
  return Row(std::move(controls)).Gap(12).Height(kRowHeight);
}

/// A segment of a row of choices, lit by the check mark that its component shows.
Node Choice(std::string name, const std::string& text, Handler<> choose, Ref<GameObject>& mark,
            const Sprite& icon = {}) {
  // Both faces fill the same space, with the lit one on top. It starts hidden and is bound to
  // `mark`, so showing or hiding that one object switches the look and the plain face can stay as
  // it is.
  return Node(std::move(name))
      .Height(66)
      .Grow()
      .Add({TabFace(text, false, icon).Fill(), TabFace(text, true, icon).Fill().Hidden().Bind(mark)})
      .OnClick(std::move(choose));
}

// The slider runs from 0 to 1 for either type, but `step` goes to AddButton as it stands: 0.1 for
// sound and 1 for sensitivity.
Node SliderRow(const std::string& name, const std::string& title, SettingType type, float step) {
  return Widget<SettingSliderUnit>(name + "Row", [=](SettingSliderUnit& unit) {
    unit.settingType = type;
    // The inner handler outlives this call, so it copies `amount`. It keeps a reference to the
    // unit, whose own widget holds the buttons.
    const auto add = [&unit](float amount) { return [&unit, amount] { unit.AddButton(amount); }; };
    // Sound has no reset button. Its icon is drawn at 39 but takes the button's width of 57, so
    // the sliders of both rows end at the same x.
    const Node last = type == SettingType::Sound
                          ? Icon("sound", kSmallButton - 18).Tint(theme::kMuted).Width(kSmallButton)
                          : IconButton("ResetButton", "undo", {unit, &SettingSliderUnit::ResetButton}, kSmallButton);
    return SettingRow(Label(title).Bind(unit.titleText),
                      {IconButton(name + "LessButton", "minus", add(-step), kSmallButton),
                       SliderBar(name + "Slider", 0, 1, {unit, &SettingSliderUnit::OnValueChange}).Grow(),
                       IconButton(name + "MoreButton", "plus", add(step), kSmallButton),
                       Label().Bold().OneLine().Tint(theme::kAccent).Width(102).Bind(unit.valueText), last});
  });
}

// The on face lies over the off face and is bound as the select mark. The click handler is on the
// whole row, so a tap on the title toggles the setting too.
Node ToggleTile(std::string name, const std::string& title, SetType type) {
  return Widget<SettingToggleUnit>(std::move(name), [=](SettingToggleUnit& unit) {
    unit.setType = type;
    const Node faces = Node().Size(102, 54).Add({SwitchFace(false), SwitchFace(true).Bind(unit.selectMark)});
    return Row({Label(title).OneLine().Grow(), faces})
        .Background(kWhite.WithAlpha(0.05f), theme::kRadius)
        .Pad({theme::kGap, 0})
        .Height(theme::kControlHeight)
        .Grow()
        .OnClick({unit, &SettingToggleUnit::SetButton});
  });
}

// One component holds the marks of all three choices, so it can light one and clear the others.
Node SteeringRow() {
  using Chooser = SettingMobelController;
  return Widget<Chooser>("SteeringRow", [](Chooser& row) {
    return SettingRow(Label("转向方式"),
                      {Choice("TouchChange", "按键", {row, &Chooser::TouchChange}, row.touchToggle, "touch"),
                       Choice("SteeringWheelChange", "方向盘", {row, &Chooser::SteeringWheelChange},
                              row.steeringWheelToggle, "steering"),
                       Choice("GyroChange", "重力", {row, &Chooser::GyroChange}, row.gyroToggle, "tilt")});
  });
}

Node DriveRow() {
  using Chooser = SettingWheelTypeController;
  return Widget<Chooser>("DriveRow", [](Chooser& row) {
    return SettingRow(Label("驱动方式"), {Choice("ToFWD", "前驱", {row, &Chooser::ToFWD}, row.FWDToggle),
                                          Choice("ToRWD", "后驱", {row, &Chooser::ToRWD}, row.RWDToggle),
                                          Choice("ToAWD", "四驱", {row, &Chooser::ToAWD}, row.AWDToggle)});
  });
}

// Here each choice has a component and a mark of its own, so the aids switch independently, unlike
// the steering and drive rows.
Node AidsRow() {
  using Aid = StadilityToggleUnit;
  Nodes aids;
  // The first std::pair fixes the element type, which lets the entries after it be bare braces.
  for (const auto& [name, type] :
       {std::pair("ABS", Aid::Type::ABS), {"ESP", Aid::Type::ESP}, {"TCS", Aid::Type::TCS}}) {
    // The init-captures copy the loop's values into the builder, so it does not depend on the loop
    // variables.
    aids.push_back(Widget<Aid>(std::string(name) + "Button", [name = name, type = type](Aid& aid) {
      aid.type = type;
      return Choice({}, name, {aid, &Aid::SetButton}, aid.checkMark);
    }));
  }
  return SettingRow(Label("辅助系统"), aids);
}

// Makes new nodes at each call, so the two pages do not share any.
Nodes ControlRows() {
  return {SliderRow("Sound", "音量", SettingType::Sound, 0.1f), SteeringRow(),
          SliderRow("Sensitivity", "灵敏度", SettingType::Sensitivity, 1)};
}

Node ShadowTile() { return ToggleTile("ShadowButton", "阴影", SetType::Shadow); }
Node GasTile() { return ToggleTile("RealGasButton", "真实油门", SetType::RealGas); }
Node CollisionTile() { return ToggleTile("OnlinePhysicButton", "联机碰撞", SetType::OnlinePhysic); }

}  // namespace

// Each level sets the drive mode as it starts, so the drift switch is only on the pause page.
Node MenuSettingRows() {
  // The component goes on the column, above the rows that edit its settings.
  return Column(ControlRows())
      .Add({Divider(), Row({ShadowTile(), GasTile(), CollisionTile()})})
      .With<ControlSettingBase>();
}

Node PauseSettingRows() {
  // No ControlSettingBase is added here, in contrast to the menu's column, because these rows edit
  // the settings that the scene already has.
  return Column(ControlRows())
      .Add({DriveRow(), AidsRow(), Divider(),
            Row({ToggleTile("DriftButton", "漂移模式", SetType::Drift), GasTile()}).Gap(12),
            Row({ShadowTile(), CollisionTile()}).Gap(12)})
      .Gap(12);
}

}  // namespace carbox::content
