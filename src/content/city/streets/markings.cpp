/*
 * Paints lane lines, stop lines, arrows and zebra crossings as thin level shapes just above the
 * asphalt. A road is painted as two ways, one for each direction, and each way paints to the right
 * of its own centre line. Off the highways the lines end where the stop line lies, and
 * `PaintApproach` starts from that same end point.
 */
#include "content/city/kit/palette.h"
#include "content/city/streets/streets.h"

namespace carbox::content {
namespace {

using palette::kRoadWhite;
using palette::kRoadYellow;

constexpr float kLift = 0.012f;  ///< metres above the asphalt
constexpr float kLineWidth = 0.17f;
constexpr float kStopLineBack = Crossing::kDepth / 2 + 2;  ///< from a junction's mouth

void PaintDashes(const Site& world, const Polyline& line, float period, float share, Color color) {
  // The period is stretched or squeezed to fit a whole number of dashes. 100 m at a period of 9
  // gives 11 steps of 9.09 m, and with a share of 0.45 the first dash runs from 2.5 m to 6.6 m,
  // leaving half a gap at either end. A share of 1 makes the pieces touch.
  const int count = std::max(1.f, std::round(line.Length() / period));
  const float step = line.Length() / count;
  for (int i = 0; i < count; ++i) {
    const Polyline dash = line.Slice(step * (i + 0.5f - share / 2), step * (i + 0.5f + share / 2));
    world.Around(dash.Start().position).Stripe(dash, kLineWidth, kLift, color);
  }
}

/// In pieces, so that each is drawn with its own part of the city.
void PaintLine(const Site& world, const Polyline& line, Color color) { PaintDashes(world, line, 45, 1, color); }

/// `turn` is -1 for left, 0 for straight on and 1 for right.
void PaintArrow(const Site& lane, float turn) {
  // The shaft runs along +z and bends at the neck for a turn. Straight on, the neck is at 2.6 m,
  // the head starts at 3.1 m and its tip is at 4.7 m.
  const Vec2 neck{0, turn == 0 ? 2.6f : 2.2f}, way = turn == 0 ? Vec2(0, 1) : Normalized(Vec2(turn, 0.8f));
  const Vec2 base = neck + way * 0.5f, wing = RightOf(way) * 0.45f;
  lane.Stripe(Polyline({{0, 0}, neck, base}), 0.2f, kLift, kRoadWhite);
  lane.Floor({base - wing, base + wing, base + way * (turn == 0 ? 1.6f : 1.f)}, kLift, kRoadWhite);
}

void PaintApproach(CityDraft& city, Way way, const LinePoint& stop) {
  const RoadProfile& profile = city.graph.Roads()[way.road].profile;
  const Site site(city.scenery, AtHeight(stop.position), YawOf(stop.direction));
  site.Patch({profile.median / 2, -0.45f}, {profile.HalfWidth() - profile.shoulder, 0}, kLift, kRoadWhite);
  for (Way exit : city.graph.Exits(way)) {
    // Rounding sorts slightly bent roads under straight on: a value of 0.2 becomes 0.
    const float turn = std::round(-Leftward(stop.direction, city.graph.ArmOf(exit).direction));
    for (int lane = 0; lane < profile.lanes; ++lane) {
      // Lane 0 is the one nearest the centre line. Left arrows go there, right arrows to the
      // outermost lane and straight ones to every lane, so with two lanes the first shows left and
      // straight on, the second straight on and right. A single lane gets them all.
      if ((turn < 0 && lane > 0) || (turn > 0 && lane + 1 < profile.lanes)) continue;
      PaintArrow(site.On(Surface::Plain, Reach::Near).At({profile.LaneOffset(lane), 0, -9}), turn);
    }
  }
}

/// The markings on one side of a road's centre line.
void PaintWay(CityDraft& city, Way way) {
  const Site world(city.scenery);
  const RoadProfile& profile = city.graph.Roads()[way.road].profile;
  const bool highway = profile.kind == RoadKind::Highway;
  const Polyline open = city.graph.BetweenMouths(way);
  // Highway lines run on through the junctions, whereas other roads stop short at both ends to
  // leave room for the crossing and the stop line.
  const Polyline centre = highway ? city.graph.Centre(way) : open.Slice(kStopLineBack, open.Length() - kStopLineBack);

  if (profile.median > 0) {
    PaintLine(world, (highway ? open : centre).Shifted(profile.median / 2 - 0.1f), kRoadYellow);
  } else if (way.forward) {
    // Without a median both ways share this line, so just the forward one paints it.
    PaintDashes(world, centre, 9, 0.45f, kRoadYellow);
  }
  for (int lane = 1; lane < profile.lanes; ++lane) {
    PaintDashes(world, centre.Shifted(profile.LaneOffset(lane) - profile.laneWidth / 2), highway ? 15 : 9, 0.4f,
                kRoadWhite);
  }
  PaintLine(world, centre.Shifted(profile.HalfWidth() - profile.shoulder), kRoadWhite);
  if (!highway) PaintApproach(city, way, centre.End());
}

void PaintZebra(CityDraft& city, const Crossing& crossing) {
  const Site site(city.scenery, AtHeight(crossing.centre), YawOf(crossing.direction));
  // The count is rounded down and the stripes spread evenly over the width: 12 m gives 10 stripes
  // 1.2 m apart, with centres from -5.4 to 5.4.
  const int stripes = crossing.width / 1.15f;
  for (int i = 0; i < stripes; ++i) {
    const float x = crossing.width * ((i + 0.5f) / stripes - 0.5f);
    site.Patch({x - 0.28f, -Crossing::kDepth / 2}, {x + 0.28f, Crossing::kDepth / 2}, kLift, kRoadWhite);
  }
}

}  // namespace

void PaintMarkings(CityDraft& city) {
  for (int road = 0; road < std::ssize(city.graph.Roads()); ++road) {
    for (bool forward : {true, false}) PaintWay(city, {road, forward});
  }
  for (const Crossing& crossing : city.graph.Crossings()) PaintZebra(city, crossing);
}

}  // namespace carbox::content
