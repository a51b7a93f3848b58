/*
 * Takes the windows out of the cabin's skin and hands the same faces back as glass, so the panes
 * keep its curve. GlazeEnds does the windscreen and the rear window; GlazeSides takes one long
 * band from the flank and divides it into windows and pillars. Outlines are drawn in heights
 * scaled from the `chart` of the vertices. Since taken faces are no longer skin, the sides cannot
 * claim what the ends already have.
 */
#include <map>

#include "content/cars/body/seams.h"
#include "content/cars/body/shell.h"
#include "engine/geometry/shapes.h"

namespace carbox::content {
namespace {

/// Heights up the cabin are shares; this makes them about metres, so that corners come out round.
constexpr float kCabinHeight = 0.45f;

constexpr float kFrontPillar = 0.035f, kMiddlePillar = 0.07f;

}  // namespace

void Shell::AddPane(const Sheet& pane, int panel) {
  HalfOf(panel).Add(detail == Detail::Full ? finish::kGlass : finish::kTinted, pane.ToMesh());
}

void Shell::GlazeEnds() {
  const float middle = (car.cabin.front.z + car.cabin.rear.z) / 2, top = car.cabin.section.end()[-2].x;
  const auto glaze = [&](float outward, Vec2 heights, float width) {
    const SheetView view{[](const SheetVertex& v) { return v.chart * Vec2(1, kCabinHeight); },
                         [=](const SheetVertex& v) { return (v.position.z - middle) * outward > 0; }};
    heights *= kCabinHeight;
    // The corners at -0.1 lie beyond the centre plane, so the pane runs unbroken to where the
    // mirrored half joins.
    const Outline corners{{-0.1f, heights.x}, {width, heights.x}, {width, heights.y}, {-0.1f, heights.y}};
    const Sheet pane = TakeOut(view, RoundCorners(corners, detail == Detail::Full ? 0.04f : 0, 2, Ends::Open),
                               [](const SheetFace& face) { return face.volume == kCabin; });
    // On a tailgate the rear window belongs to the boot, so that it moves with it.
    const int panel =
        static_cast<int>(outward < 0 && car.panels.tailgate && detail == Detail::Full ? PanelId::Boot : PanelId::Body);
    AddPane(pane, panel);
    if (detail == Detail::Coarse) return;
    const bool bright = car.panels.chromeBumpers;
    HalfOf(panel).Add(bright ? finish::kChrome : finish::kCarbon,
                      Ribbon(pane.Border(), bright ? 0.02f : 0.03f, 0.003f));
  };
  constexpr float windscreenWidth = 0.945f;
  glaze(1, {0.02f, top}, windscreenWidth);
  glaze(-1, car.glazing.rearWindow, car.glazing.rearWindowWidth);
}

void Shell::GlazeSides() {
  const bool full = detail == Detail::Full;
  const SheetView view{[](const SheetVertex& v) { return Vec2(v.position.z, v.chart.y * kCabinHeight); },
                       [](const SheetVertex& v) { return v.chart.x > 0.9f; }};
  const float high = car.cabin.section.end()[-2].x * kCabinHeight;
  const Outline& ends = car.glazing.sideWindows;

  Outline pillar = cabin.FrontPillar();
  // Swaps the axes, so that the profile gives z for a height, moved back by the width of the
  // pillar.
  for (Vec2& point : pillar) point = {point.y * kCabinHeight, point.x - kFrontPillar};
  const Profile front(pillar);
  const Outline corners{{front(0), 0}, {ends.back().x, 0}, {ends.back().y, high}, {front(high), high}};
  Sheet glass = TakeOut(view, RoundCorners(corners, full ? car.glazing.round : 0, 3),
                        [](const SheetFace& face) { return face.volume == kCabin; });

  // From here `piece` holds the number of a window, not a panel, and everything starts out as the
  // last window.
  for (SheetFace& face : glass.faces) face.piece = static_cast<int>(ends.size()) - 1;
  constexpr int isPillar = -1;
  // Runs from back to front, because each pass marks everything ahead of its line anew. With a
  // line at z = 0.1, all beyond 0.03 becomes pillar, then all beyond 0.1 becomes the window, and
  // the strip between them stays pillar.
  for (int window = static_cast<int>(ends.size()) - 2; window >= 0; --window) {
    const auto line = [&](float shift, float y) {
      // Unclamped, as the outline reaches below and above the glass and the line must keep its
      // slant there.
      return Vec2(LerpUnclamped(ends[window].x, ends[window].y, y / high) + shift, y);
    };
    const auto ahead = [&](float shift) { return Outline{line(shift, -0.1f), line(shift, 1), {5, 1}, {5, -0.1f}}; };
    glass.Cut(view, ahead(-kMiddlePillar), {}, [&](SheetFace& face) { face.piece = isPillar; });
    glass.Cut(view, ahead(0), {}, [&](SheetFace& face) { face.piece = window; });
  }
  const auto marked = [&](int mark) { return glass.Subset([&](const SheetFace& face) { return face.piece == mark; }); };
  halves[0].Add(car.glazing.frame == "chrome" && car.panels.chromeBumpers ? finish::kChrome : finish::kPiano,
                marked(isPillar).ToMesh());
  if (full) halves[0].Add(finish::kBlack, Backing(marked(isPillar), 0.01f));
  for (int window = 0; window < std::ssize(ends); ++window) AddPane(marked(window), PanelOfWindow(window));
  if (full) FrameSideWindows(glass);
}

int Shell::PanelOfWindow(int window) const {
  // Counts on RearDoor following FrontDoor in PanelId. Pillars, marked -1, and windows behind the
  // last door fall to the body.
  const bool inDoor = detail == Detail::Full && window >= 0 && window < std::ssize(car.panels.doors);
  return inDoor ? static_cast<int>(PanelId::FrontDoor) + window : static_cast<int>(PanelId::Body);
}

/// The doors have no frames, so only the strip under a window goes with its door.
void Shell::FrameSideWindows(const Sheet& glass) {
  std::map<int, std::vector<SheetEdge>> edges;
  for (const SheetEdge& edge : glass.Border()) {
    // Both ends must lie at the foot of the cabin, so the upright edges beside a window stay with
    // the body.
    const bool under = std::max(edge.from.chart.y, edge.to.chart.y) < 0.01f;
    edges[under ? PanelOfWindow(edge.face->piece) : static_cast<int>(PanelId::Body)].push_back(edge);
  }
  for (const auto& [panel, own] : edges) HalfOf(panel).Add(FinishNamed(car.glazing.frame), Ribbon(own, 0.026f, 0.004f));
}

}  // namespace carbox::content
