/*
 * Builds the round speed dial as a single widget whose CarSpeedPane gets its needle, texts, boost
 * bar and group through Bind. The face, the ring of numbers and the pane's needle scale all come
 * from the same sweep and top revs, so those constants and the picture have to change together.
 */
#include "content/hud/driving_controls.h"
#include "engine/ui/ui.h"
#include "vehicle/hud/car_speed_pane.h"

namespace carbox::content {
namespace {

using namespace ui;

// These match art/dial.svg.
constexpr float kSize = 300;
constexpr float kSweep = 270;  ///< degrees, clockwise from the bottom left
constexpr int kTopRevs = 8;    ///< thousands of rpm
constexpr int kRedRevs = 7;
constexpr float kNumberRadius = 104;

Nodes Numbers() {
  Nodes numbers;
  for (int revs = 0; revs <= kTopRevs; ++revs) {
    // Zero bearing is straight up, so sine gives x and cosine gives y: 0 lands at -135 degrees, 4
    // at the top and 8 at 135.
    const float bearing = (kSweep * revs / kTopRevs - kSweep / 2) * kDegToRad;
    numbers.push_back(Caption(std::to_string(revs))
                          .FontSize(23)
                          .Bold()
                          .Tint(revs >= kRedRevs ? theme::kBad : theme::kMuted)
                          .At(Anchor::Center, Vec2(std::sin(bearing), std::cos(bearing)) * kNumberRadius));
  }
  return numbers;
}

}  // namespace

Node SpeedDial(bool isOnline) {
  return Widget<CarSpeedPane>("CarSpeedPane", [isOnline](CarSpeedPane& pane) {
    pane.isOnline = isOnline;
    // Rpm for one degree of sweep: 8000 / 270 is about 29.6.
    pane.RPMNeedleScale = kTopRevs * 1000 / kSweep;
    // The half-sweep turn sits on the picture, inside the bound node, so it stays apart from any
    // rotation given to RPMNeedle itself.
    const Node needle = Picture("art/dial_needle.svg").Size(kSize).At(Anchor::Center).Rotated(kSweep / 2);
    return Picture("art/dial.svg")
        .Size(kSize)
        .Add(Numbers())
        .Add({
            Node("RPMNeedle").At(Anchor::Center).Add({needle}).Bind(pane.RPMNeedle),
            Display("0")
                .FontSize(74)
                .Italic()
                .Size(170, 110)
                .OneLine()
                .At(Anchor::Center, {-3, 10})
                .Bind(pane.speedText),
            Caption("km/h").FontSize(22).At(Anchor::Center, {0, -42}),
            Heading("N").Tint(theme::kAccent).At(Anchor::Center, {0, -84}).Bind(pane.gearText),
            ProgressBar(1).Tint(theme::kInfo).Size(92, 9).At(Anchor::Center, {0, -119}).Bind(pane.boostBar),
        })
        .PassThrough()
        .Opacity(1)
        .Bind(pane.group);
  });
}

}  // namespace carbox::content
