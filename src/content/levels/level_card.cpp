/*
 * Draws the picture for a level's card as SVG text and has it decoded into a texture when the
 * sprite is needed. Svg collects the points that matter, fits a MapView around them, then paints
 * from the bottom up: ground, city blocks, guide line, props, gates, bay, spawn and moon. Later
 * shapes cover earlier ones, so the order of the steps is part of the result. World sizes are
 * multiplied by the view's scale, while signs that must stay readable have fixed or minimum pixel
 * sizes.
 */
#include "content/levels/level_card.h"

#include "content/levels/level_layout.h"
#include "engine/core/json.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "world/roads/road_graph.h"

namespace carbox::content {
namespace {

constexpr Vec2 kPicture{448, 360};  // px, in the shape of the card's picture
// The course keeps to the top of the picture, above the level's number and name.
constexpr Vec2 kFrameMin{28, 22}, kFrameMax{420, 206};
constexpr float kMargin = 12;     // m of city around the course
constexpr float kLeastSpan = 70;  // m; a short course is not blown up

/// Where a point of the plan lands in the picture, north up.
struct MapView {
  // The world point, in metres, that lands in the middle of the frame.
  Vec2 centre;
  float scale = 1;  ///< px/m

  Vec2 operator()(Vec2 at) const {
    // Picture y grows downwards, so north is subtracted. The frame's middle is (224, 114); at 2
    // px/m a point 10 m north of the centre lands at y = 94.
    return (kFrameMin + kFrameMax) / 2.f + Vec2(at.x - centre.x, centre.y - at.y) * scale;
  }
};

// Writes "x,y " pairs, the form that the points attribute of polygon and polyline takes.
std::string Points(const MapView& view, const std::vector<Vec2>& line) {
  std::string text;
  for (const Vec2& at : line) {
    const Vec2 px = view(at);
    text += fmt::format("{:.1f},{:.1f} ", px.x, px.y);
  }
  return text;
}

std::string BlockColor(const RoadGraph& city, const Block& block) {
  // Must come before the lookup, as a negative district is no index.
  if (block.district < 0) return "#1E3A2C";
  switch (city.Districts()[block.district].use) {
    case LandUse::Park: return "#1F5A38";
    case LandUse::Waterfront: return "#1C4A6A";
    case LandUse::CarPark:
    case LandUse::DriftYard:
    case LandUse::StuntPark: return "#39414F";
    case LandUse::Villas:
    case LandUse::Flats: return "#2A4034";
    default: return "#1D2433";
  }
}

/// A marker turned to `yaw`, drawn around the origin.
std::string Turned(const MapView& view, Vec2 at, float yaw, const std::string& shape) {
  const Vec2 px = view(at);
  // SVG applies the rotation first and the move second, so the shape turns about its own origin.
  // Positive angles turn clockwise on the picture, as yaw does with north up. The raw string needs
  // its own delimiter because the text contains a bracket followed by a quote.
  return fmt::format(R"svg(<g transform="translate({:.1f} {:.1f}) rotate({:.1f})">{}</g>)svg", px.x, px.y, yaw, shape);
}

std::string Svg(const Json& level) {
  const auto layout = level.As<LevelLayout>();
  // Only what the player drives to or along sets the frame; props do not, and may fall outside it.
  std::vector<Vec2> course;
  for (const Json& leg : level["guide"].Items())
    for (const Json& point : leg["points"].Items()) course.push_back(point.As<Vec2>());
  if (layout.spawn) course.push_back(layout.spawn->at);
  if (layout.bay) course.push_back(layout.bay->at);
  for (const GatePlace& gate : layout.checkpoints) course.push_back(gate.at);
  // Without a point there is nothing to frame, and front() below needs at least one.
  if (course.empty()) return "";

  Vec2 low = course.front(), high = course.front();
  for (const Vec2& at : course) {
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  // The margin counts on both sides. A course of 100 by 40 m becomes 124 by 64, and the least span
  // then raises the 64 to 70.
  const Vec2 span = glm::max(high - low + Vec2(2 * kMargin), Vec2(kLeastSpan));
  const Vec2 frame = kFrameMax - kFrameMin;
  // The smaller ratio makes both directions fit at one scale: for 124 by 70 m in the frame of 392
  // by 184 px, 3.16 and 2.63 give 2.63 px/m.
  const MapView view{(low + high) / 2.f, std::min(frame.x / span.x, frame.y / span.y)};
  const float metre = view.scale;

  // Night runs from 19 up to, but not including, 6. A level without an hour is drawn by day.
  const bool night = level.Has("hour") && (level["hour"].As<float>() >= 19 || level["hour"].As<float>() < 6);
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                                R"(<rect width="{0}" height="{1}" fill="{2}"/>)",
                                kPicture.x, kPicture.y, night ? "#34405A" : "#5C6A80");
  const RoadGraph& city = RoadGraph::City();
  // The ground color that shows between the blocks reads as the streets. The outline keeps at
  // least 0.8 px, so that kerbs survive on a far-out view.
  for (const Block& block : city.Blocks())
    svg += fmt::format(R"(<polygon points="{}" fill="{}" stroke="#8A93A3" stroke-width="{:.1f}"/>)",
                       Points(view, block.kerb), BlockColor(city, block), std::max(metre * 0.6f, 0.8f));

  // The way to go, with a glow, and the arrows' line down its middle.
  for (const Json& leg : level["guide"].Items()) {
    std::vector<Vec2> points;
    for (const Json& point : leg["points"].Items()) points.push_back(point.As<Vec2>());
    const std::string line = Points(view, points);
    // The wide, faint stroke comes first so that the narrow, solid one lies on top. Below 2.6 px/m
    // the widths stop shrinking, at 15.6 and 6.8 px.
    for (const auto& [width, color, opacity] : {std::tuple{6.f, "#FFB024", 0.3f}, {2.6f, "#FFC247", 1.f}}) {
      svg += fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-opacity="{}" stroke-width="{:.1f}" )"
                         R"(stroke-linecap="round" stroke-linejoin="round"/>)",
                         line, color, opacity, std::max(width * metre, width * 2.6f));
    }
  }

  for (const Json& row : level["props"].Items()) {
    std::vector<Vec2> points;
    for (const Json& point : row["points"].Items()) points.push_back(point.As<Vec2>());
    // Both branches below need a point: one calls front() and back(), the other counts back from
    // size().
    if (points.empty()) continue;
    if (row["kind"].Or(std::string()) == "Cars") {
      // Evenly from end to end, one for each "x" of its places.
      const auto places = row["places"].Or(std::string("x"));
      for (size_t i = 0; i < places.size(); ++i) {
        // A character other than "x" leaves a gap but keeps its slot: "xx-x" puts cars at 0, 1/3
        // and 1 of the way.
        if (places[i] != 'x') continue;
        // A single place goes to the start of the row, which also avoids dividing by zero.
        const float along = places.size() > 1 ? static_cast<float>(i) / (places.size() - 1) : 0;
        // Each car is 1.8 by 4.4 m, drawn around its middle so that the yaw turns it on the spot.
        svg += Turned(view, Lerp(points.front(), points.back(), along), row["yaw"].Or(0.f),
                      fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="{:.1f}" )"
                                  R"(fill="#C9D2E0"/>)",
                                  -0.9f * metre, -2.2f * metre, 1.8f * metre, 4.4f * metre, 0.5f * metre));
      }
      continue;
    }
    // Cones and barriers as a dotted line, on both sides of a lane when it has a width.
    const float half = row["width"].Or(0.f) / 2;
    // A width of 6 gives lines at -3 and 3; no width gives one line along the points themselves.
    for (const float side : half > 0 ? std::vector<float>{-half, half} : std::vector<float>{0}) {
      std::vector<Vec2> shifted;
      for (size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next, which evens out the offset at
        // bends. At the ends the point itself stands in for the missing neighbour.
        const Vec2 way = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
        // This normal points to the right of the way: heading north, (0, 1), it is (1, 0), east. A
        // negative side goes left.
        shifted.push_back(points[i] + Vec2(way.y, -way.x) * side);
      }
      // Dashes of 0.1 px with round caps come out as dots as wide as the stroke, spaced by 2.5 m.
      svg += fmt::format(R"(<polyline points="{}" fill="none" stroke="#FF7A1A" stroke-width="{:.1f}" )"
                         R"(stroke-dasharray="{:.1f} {:.1f}" stroke-linecap="round"/>)",
                         Points(view, shifted), std::max(0.7f * metre, 1.6f), 0.1f, 2.5f * metre);
    }
  }

  for (const GatePlace& gate : layout.checkpoints) {
    // The last gate is the finish, which gets the flag below.
    if (&gate == &layout.checkpoints.back()) continue;
    // At least 24 px wide, so that a gate of 8 m at 2.63 px/m, 21 px to scale, still shows.
    svg += Turned(view, gate.at, gate.yaw,
                  fmt::format(R"(<rect x="{0:.1f}" y="-4" width="{1:.1f}" height="8" rx="4" fill="#2FD4FF"/>)",
                              -std::max(gate.width / 2 * metre, 12.f), std::max(gate.width * metre, 24.f)));
  }
  if (!layout.checkpoints.empty()) {
    // The finish: a chequered flag.
    const Vec2 at = view(layout.checkpoints.back().at);
    // The flag is placed without a rotation, so it stays upright whatever the gate's yaw, and its
    // size does not follow the map's scale.
    svg += fmt::format(R"svg(<g transform="translate({:.1f} {:.1f}) scale(1.6)"><circle r="15" fill="#FFFFFF"/>)svg"
                       R"(<path d="M-7 -8h4v4h-4zM1 -8h4v4h-4zM-3 -4h4v4h-4zM5 -4h2v4h-2zM-7 0h4v4h-4zM1 0h4v4h-4z" )"
                       R"(fill="#1B2230"/><rect x="-7.5" y="-8.5" width="15" height="13" fill="none" stroke="#1B2230" )"
                       R"(stroke-width="1"/><rect x="-8.5" y="-9" width="1.6" height="17" fill="#1B2230"/></g>)",
                       at.x, at.y);
  }
  if (layout.bay) {
    // To scale, 3 by 5.8 m: the same size as kBaySize in goal_art.cpp, so change them together.
    svg += Turned(view, layout.bay->at, layout.bay->yaw,
                  fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="#3DF58A" )"
                              R"(fill-opacity="0.5" stroke="#3DF58A" stroke-width="1.5"/>)",
                              -1.5f * metre, -2.9f * metre, 3 * metre, 5.8f * metre));
    // A parking sign on it, drawn as a P, for the bay itself is small on the map.
    const Vec2 at = view(layout.bay->at);
    svg += fmt::format(
        R"svg(<g transform="translate({:.1f} {:.1f}) scale(1.6)"><rect x="-13" y="-13" width="26" height="26" rx="6" )svg"
        R"(fill="#2E7CF6" stroke="#FFFFFF" stroke-width="2"/><path d="M-4.5 8V-7H1.5a5 5 0 0 1 0 10H-4.5" )"
        R"(fill="none" stroke="#FFFFFF" stroke-width="3.2" stroke-linejoin="round"/></g>)",
        at.x, at.y);
  }
  if (layout.spawn) {
    // The arrow points up when unturned, so a yaw of 0 faces north. It is drawn after the goals
    // and stays visible when one is close by.
    svg += Turned(view, layout.spawn->at, layout.spawn->yaw,
                  fmt::format(R"(<circle r="14" fill="#FFFFFF" stroke="#1B2230" stroke-width="4"/>)"
                              R"(<path d="M0 -8 L7 5.5 L-7 5.5 Z" fill="#1B2230"/>)"));
  }
  if (night) svg += R"(<path d="M404 30 a26 26 0 1 0 20 43 a20 20 0 1 1 -20 -43 Z" fill="#F4E6B0"/>)";
  return svg + "</svg>";
}

}  // namespace

ui::Sprite LevelCard(const Json& level) {
  // The level is captured by value, as the drawing may happen long after this call.
  return ui::Sprite::Lazy([level]() -> std::shared_ptr<Texture> {
    // The SVG text is made once and kept in the closure, so drawing again needs neither the level
    // nor the city.
    const auto draw = [svg = Svg(level)] {
      return Bitmap::Decode(svg, static_cast<int>(kPicture.x), static_cast<int>(kPicture.y));
    };
    Bitmap picture = draw();
    // A picture that failed to decode has no width and gives no texture. The drawing function goes
    // along with the bitmap so that the texture can be made anew.
    return picture.Width() > 0 ? Texture::Made(std::move(picture), draw) : nullptr;
  });
}

}  // namespace carbox::content
