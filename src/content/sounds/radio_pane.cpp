/*
 * Lays out the radio of the HUD and wires it to its controllers. RadioPane builds a row with an
 * on/off disc, a button that shows the station and a hidden StationList, and binds the nodes to
 * fields of RadioController, whose methods the clicks and the volume slider call. StationList does
 * the same for RadioListController, and gives it a template for one row instead of rows for actual
 * stations.
 */
#include "content/sounds/radio_pane.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "world/environment/radio_controller.h"

namespace carbox::content {

using namespace ui;

namespace {

// The list hangs 96 below the top of the row: its height of 84 and a gap of 12.
constexpr float kListWidth = 280;

// `radio` is captured by reference, so it must still exist when the list is set up. The volume
// slider belongs to that outer controller, not to the list's.
Node StationList(RadioController& radio) {
  return Widget<RadioListController>("RadioList", [&radio](RadioListController& list) {
    // The mark is an outline with a bar at its left, laid over the whole button. It starts hidden,
    // has a clear fill so that the title stays readable, and lets presses through to the button
    // under it.
    list.radioItemPrefab = Widget<RadioListItem>("Station", [](RadioListItem& item) {
                             const Node chosen =
                                 Box({Node("Bar").Size(6, 36).Background(theme::kAccent, 3).At(Anchor::Left, {12, 0})})
                                     .Name("Chosen")
                                     .Fill()
                                     .Border(theme::kAccent)
                                     .Radius(theme::kRadius)
                                     .Tint(kClear)
                                     .PassThrough()
                                     .Hidden()
                                     .Bind(item.mark);
                             return SecondaryButton("Station", "电台")
                                 .Height(68)
                                 .Stretch()
                                 .OneLine()
                                 .Verbatim()
                                 .Bind(item.play)
                                 .Bind(item.title)
                                 .Add({chosen});
                           }).AsPrefab();
    // Four rows of 68 with three gaps of 12 take 308, so 310 shows four stations before the list
    // has to scroll.
    return Panel({
                     ScrollList().Height(310).Part("Content", Node().Gap(12).Bind(list.rootList)),
                     Row({Icon("sound", 40),
                          SliderBar("RadioVolume", 0, 1, {radio, &RadioController::OnVolumeChanged}, 0.6f)
                              .Grow()
                              .Bind(radio.volumeSlider)}),
                 })
        .Pad(20)
        .Gap(12)
        .With<Canvas>([](Canvas& canvas) { canvas.overrideSorting = true; });  // over the map below it
  });
}

}  // namespace

Node RadioPane() {
  return Widget<RadioController>("RadioPane", [](RadioController& radio) {
    // Both pairs of icons are set before the row is built, because the row reads entry 0 of each
    // for the look it starts with.
    radio.stateSP = {"mute", "music"};
    radio.radioSP = {"radio", "radio_on"};  // not a pause sign, which the game's own button beside it is
    return Row({
                   HudDisc("ToggleRadio", radio.radioSP[0], 84)
                       .OnClick({radio, &RadioController::ToggleRadio})
                       .Bind(radio.toggleRadioButton)
                       .Part("Icon", Node().Bind(radio.radioImg)),
                   Row({
                           Icon(radio.stateSP[0], 36).Bind(radio.stateImg),
                           Column({
                                      Caption("电台").Tint(theme::kText).Bold().Bind(radio.stateTitle),
                                      Caption("选择频道")
                                          .FontSize(23)
                                          .OneLine()
                                          .Verbatim()
                                          .Stretch()
                                          .Bind(radio.switchTitle),
                                  })
                               .Gap(0)
                               .Grow(),
                           Icon("down", 32),
                       })
                       .Name("ToggleChannel")
                       .Pad({24, 0})
                       .Gap(12)
                       .Height(84)
                       .Grow()
                       .Background(theme::kGlass, Shape::kRound)
                       .OnClick({radio, &RadioController::ToggleChannel}),
                   // Under the station's name, and clear of the key counter and the map below the buttons.
                   StationList(radio)
                       .Width(kListWidth)
                       .At(Anchor::TopRight, {0, -96})
                       .Hidden()
                       .Bind(radio.radioListController),
               })
        .Gap(12)
        .Size(400, 84);
  });
}

}  // namespace carbox::content
