/*
 * Shows the themed widgets on one page and echoes the latest action in a status line. The builder
 * functions attach handlers that call back into one panel component, and they bind the status
 * text, bar, ring, dialog and selection frames that it changes later. Most handlers end in Report,
 * so that is the place to change how values are displayed. Apart from clicks, the panel polls the
 * boost button each frame, as that button feeds the input map and has no handler here.
 */
#include "content/dev/widget_scenes.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"

namespace carbox::content {
namespace {

using namespace ui;

class WidgetsPanel : public Component {
 public:
  Ref<Text> status;
  Ref<Image> bar, ring;
  Ref<GameObject> dialog;
  // One frame per card, in card order, as each Bind in CarStrip adds one; Choose relies on that
  // order.
  std::vector<Ref<GameObject>> frames;

  // Accepts whatever fmt can format. The value goes into rich text as it is, so tags within it
  // would take effect.
  void Report(std::string_view what, const auto& value) {
    status->SetText(fmt::format("{}：<color=#FFA526>{}</color>", what, value));
  }
  /// A handler that reports a widget's value.
  auto Reporter(const char* what) {
    // Holds this and the bare pointer, so the panel and the text must outlive the handler; string
    // literals do.
    return [this, what](const auto& value) { Report(what, value); };
  }
  // Takes an index from 0 and reports it from 1. Exactly one frame stays active; an index outside
  // the list would hide them all.
  void Choose(int index) {
    for (int i = 0; i < std::ssize(frames); ++i) frames[i]->SetActive(i == index);
    Report("车辆", index + 1);
  }

  void Update() override {
    constexpr float kChargeSeconds = 2;
    const bool boosting = InputMap::Player().Button("Boost");
    // Moves at half the ring per second, so a full circle would take 2 seconds and the way from
    // the resting 0.3 to 1 takes 1.4. Letting go drains it at the same rate.
    ring->fillAmount = MoveTowards(ring->fillAmount, boosting ? 1 : 0.3f, Time::Delta() / kChargeSeconds);
    // Tests the press itself and not the held state, so the status line isn't overwritten in each
    // frame of a boost.
    if (InputMap::Player().ButtonDown("Boost")) Report("氮气", "按下");
  }
};

Node Controls(WidgetsPanel& panel) {
  const auto slide = [&panel](float value) {
    // Maps the slider's 0 to 100 onto a fill of 0 to 1. The slider starts at 70 and the bar at
    // 0.7, so the two agree before the first move.
    panel.bar->fillAmount = value / 100;
    panel.Report("音量", FormatFixed(value));
  };
  // The text box takes no change handler as an argument here, so the subscription is made on its
  // InputField, with the panel as subscriber.
  const auto listen = [&panel](InputField& field) { field.onValueChanged.Subscribe(panel, panel.Reporter("昵称")); };
  return Panel({
      Tabs({"驾驶", "画面", "声音"}, panel.Reporter("页签")),
      Row({Label("阴影").Grow(), Switch("ShadowToggle", panel.Reporter("阴影"), true)}),
      Row({CheckBox("AbsToggle", "ABS", panel.Reporter("ABS"), true), CheckBox("EspToggle", "ESP"), Spacer(),
           Switch("MirrorToggle")}),
      Row({Icon("sound", 42), SliderBar("VolumeSlider", 0, 100, slide, 70).Grow()}),
      ProgressBar(0.7f).Bind(panel.bar),
      Divider(),
      Select("DriveDropdown", {"前轮驱动", "后轮驱动", "四轮驱动"}, panel.Reporter("驱动")),
      TextBox("NameInput", "请输入昵称", 12).With<InputField>(listen),
      Spacer(),
      Row({SecondaryButton(
               "ResetButton", "重置", [&panel] { panel.Report("按钮", "重置"); }, "undo")
               .Grow(),
           SecondaryButton(
               "LockedButton", "未解锁", [&panel] { panel.Report("按钮", "未解锁"); }, "lock")
               .Grow()
               .Disabled()}),
      PrimaryButton(
          "DialogButton", "购买", [&panel] { panel.dialog->SetActive(true); }, "cart")
          .Stretch(),
  });
}

Node CarStrip(WidgetsPanel& panel) {
  constexpr int kCars = 9;
  Nodes cards;
  for (int i = 0; i < kCars; ++i) {
    // Spreads the hues evenly over the circle; without the cast the integer division would give 0
    // for every car.
    const Color paint = Color::FromHsv(static_cast<float>(i) / kCars, 0.55f, 1);
    // Cards 3, 6 and 9 are trucks, and the price grows by 8000 per card, so card 3 costs 24000.
    // The badge shows on the second card alone, and the first card's frame is visible as the
    // initial choice.
    cards.push_back(
        Card(fmt::format("Car{}", i + 1), [&panel, i] { panel.Choose(i); },
             {Icon(i % 3 == 2 ? "truck" : "car", 108).Tint(paint), Chip("money", FormatGrouped(8000 * (i + 1))),
              Badge("新").At(Anchor::TopLeft, {12, -12}).Hidden(i != 1),
              SelectionFrame().Hidden(i != 0).Bind(panel.frames)})
            .Gap(0)
            .Size(240, 210));
  }
  return ScrollRow(cards).Name("CarList");
}

Node Colors(WidgetsPanel& panel) {
  // Converted to hex text first, as Report needs a value that fmt can print.
  const auto pick = [&panel](Color color) { panel.Report("颜色", color.ToHex()); };
  return Panel({ColorField(pick).Height(340).With<ColorPicker>(
      [](ColorPicker& picker) { picker.SetCurrentColor(Color::Hex(0x1F8FE8)); })});
}

Node Readings(WidgetsPanel& panel) {
  // The disc feeds the same "Boost" input that Update polls, and its ring starts at 0.3, the level
  // Update returns it to.
  return Column({
                    Row({Display("128").TextShadow(), Label("km/h").TextShadow()}),
                    Row({HudDisc("BoostButton", "boost")
                             .Feeds("Boost", Control::Boost)
                             .Add({ProgressRing(104, 8, 0.3f).Bind(panel.ring)}),
                         IconButton("GiftButton", "gift").Add({NoticeDot()})}),
                })
      .Align(Anchor::Left);
}

Node Question(WidgetsPanel& panel) {
  // Makes one handler per button. Each closes the dialog before reporting its own text, so the
  // cross, cancel and confirm differ only in the word shown.
  const auto answer = [&panel](const char* what) {
    return [&panel, what] {
      panel.dialog->SetActive(false);
      panel.Report("对话框", what);
    };
  };
  return Dialog("购买车辆", answer("关闭"),
                {Label("确定花费 <color=#4CD980>16,000</color> "
                       "购买这辆车吗？买下后可以在车库里随时改装、喷漆，也可以开去任何关卡。"),
                 Row({SecondaryButton("CancelButton", "取消", answer("取消")),
                      PrimaryButton("OKButton", "确定", answer("确定"))})})
      .Hidden()
      .Bind(panel.dialog);
}

}  // namespace

Node WidgetsPage() {
  return Widget<WidgetsPanel>("WidgetsPanel", [](WidgetsPanel& panel) {
    // The left panel's width also sets the left offset of the readings and of the car strip, which
    // keeps both clear of it.
    constexpr float kSideWidth = 600;
    const auto back = [&panel] { panel.Report("按钮", "返回"); };
    // The question is added last, after the page and the chips, so that the open dialog covers
    // them.
    return Page("界面控件", back,
                {Controls(panel).Dock(Anchor::Left).Width(kSideWidth), Colors(panel).Width(540).At(Anchor::TopRight),
                 Readings(panel).At(Anchor::TopLeft, {kSideWidth + theme::kMargin, 0}),
                 Panel({Row({Heading("车库"), Spacer(), Caption("试一试任何控件").Bind(panel.status)}),
                        CarStrip(panel).Grow()})
                     .Pad({28, 20, 28, 12})
                     .Gap(8)
                     .Dock(Anchor::Bottom, {kSideWidth + theme::kGap, 0, 0, 0})
                     .Height(330)})
        .Add({Row({Chip("money", "128,500"), Chip("key", "12"), Chip("energy", "8/10")})
                  .At(Anchor::TopRight, {-theme::kMargin, -42}),
              Question(panel)});
  });
}

}  // namespace carbox::content
