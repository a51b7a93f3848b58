/*
 * Builds the right half of a rounded block as a mesh of quads. The constructor lays out stations
 * around the plan, from the middle of the nose to the middle of the tail, raises each into a
 * column of vertices, and then gives the columns their atlas coordinates; each step reads what the
 * one before left behind. ToSheet joins the finished columns into a wall and fills in the top,
 * while the ring and pillar queries read the columns directly. The description is held by
 * reference, so it must outlive the volume.
 */
#include "content/cars/body/volume.h"

#include <algorithm>
#include <cmath>

#include "content/cars/body/paint_atlas.h"

namespace carbox::content {
namespace {

float Share(size_t part, size_t whole) { return static_cast<float>(part) / static_cast<float>(whole); }

// Quadratic curve that starts at `from` and ends at `to`, and is only drawn towards `corner`: at t
// = 0.5 it weighs them 1/4, 1/2 and 1/4.
template <class Point>
Point Bezier(Point from, Point corner, Point to, float t) {
  return LerpUnclamped(LerpUnclamped(from, corner, t), LerpUnclamped(corner, to, t), t);
}

// A swell fades out wherever either of its profiles is 0, and an empty list adds nothing.
float SwellAt(const std::vector<Swell>& swells, float along, float across) {
  float sum = 0;
  for (const Swell& swell : swells) sum += Profile(swell.along)(along) * Profile(swell.across)(across);
  return sum;
}

/// Area-weighted, so that broad faces stay flat and narrow ones take the turn, as pressed metal does.
void ComputeNormals(Sheet& sheet) {
  for (const SheetFace& face : sheet.faces) {
    const auto at = [&](size_t corner) { return sheet.vertices[face.corners[corner]].position; };
    // The cross product of the diagonals is twice the quad's area long, so adding it unnormalized
    // does the weighting.
    const Vec3 area = Cross(at(2) - at(0), at(3) - at(1));
    for (const uint32_t corner : face.corners) sheet.vertices[corner].normal += area;
  }
  for (SheetVertex& vertex : sheet.vertices) {
    // Vertices on the centre line meet their mirror image, and a sideways normal there would show
    // as a crease along the car. The exact test works because the share of the width is exactly 0
    // on that line.
    if (vertex.position.x == 0) vertex.normal.x = 0;
    vertex.normal = Normalized(vertex.normal);
  }
}

}  // namespace

Volume::Volume(const VolumeDescription& description, Options volumeOptions)
    : shape(description),
      options(std::move(volumeOptions)),
      halfWidth(shape.halfWidth),
      bottom(shape.bottom),
      top(shape.top),
      edge(shape.edge),
      crown(shape.crown),
      section(shape.section),
      frontInset(shape.front.inset),
      rearInset(shape.rear.inset) {
  LayOutPlan();
  for (const Station& station : stations) columns.push_back(Raise(station));
  Unfold();
}

// Takes x as a share of the width at the brim and lets the crown choose between the two height
// lines: where it gives 0.48, the top lies 48% of the way from `top` down to `edge`. It needs only
// the profiles, not the mesh.
float Volume::TopAt(float x, float z) const {
  const float across = std::abs(x) / (halfWidth(z) - section(1));
  return LerpUnclamped(top(z), edge(z), crown(across)) + SwellAt(shape.topSwells, z, std::abs(x));
}

void Volume::LayOutPlan() {
  const size_t cornerSteps = options.coarse ? 2 : 4, faceSteps = options.endColumns;
  const auto layOutEnd = [&](const VolumeEnd& end, float outward) {
    // The share of the half width where the rounding starts: a corner of 0.2 on a half width of
    // 0.8 leaves 0.75 straight.
    const float straight = 1 - end.corner.x / halfWidth(end.z);
    const auto onFace = [&](float x) { return Vec2(x, end.z - outward * end.bow * x * x); };
    std::vector<Station> half;
    for (size_t i = 0; i < faceSteps; ++i) half.push_back({onFace(straight * Share(i, faceSteps)), 0});
    // Follows the tangent of the bowed face out to the full width, so the curve leaves the face
    // without a kink and, ending straight behind this point, joins the flank without one. With bow
    // 0.1 and straight 0.8 it lies 0.064 + 0.032 = 0.096 behind the end.
    const Vec2 corner = onFace(straight) + (1 - straight) * Vec2(1, -outward * 2 * end.bow * straight);
    for (size_t i = 0; i <= cornerSteps; ++i) {
      const float t = Share(i, cornerSteps);
      half.push_back({Bezier(onFace(straight), corner, corner - Vec2(0, outward * end.corner.y), t), t});
    }
    return half;
  };
  stations = layOutEnd(shape.front, 1);
  const std::vector<Station> rear = layOutEnd(shape.rear, -1);
  const float from = stations.back().plan.y, to = rear.back().plan.y;
  // At least two steps, so a station always stands between the corners. From 1.9 to -1.9 at 0.15
  // gives 25 steps and 24 new stations.
  const auto steps = static_cast<size_t>(std::max(2.f, std::round((from - to) / options.spacing)));
  for (size_t i = 1; i < steps; ++i) stations.push_back({{1, LerpUnclamped(from, to, Share(i, steps))}, 1});
  // Reversed, because each end is laid out from its middle outwards and the line has to finish at
  // the middle of the tail.
  stations.insert(stations.end(), rear.rbegin(), rear.rend());
  // The middle of the corner: with 6 face steps and 4 corner steps, station 8. The rear has its
  // counterpart as far from the last station.
  topColumns = faceSteps + cornerSteps / 2;
}

/// Insets squeeze the plan rather than offset it, so that a deep one cannot fold a corner.
Vec2 Volume::PlanAt(const Station& station, float height, float shoulder) const {
  const float front = shape.front.z - frontInset(height) - shoulder * shape.front.shoulder;
  const float rear = shape.rear.z + rearInset(height) + shoulder * shape.rear.shoulder;
  // Maps the station from the full length to the inset one: between 2 and -2 with insets of 0.2, a
  // station at 1 moves to 0.9. The ends must not coincide, which ReadVolume checks.
  const float z = LerpUnclamped(rear, front, (station.plan.y - shape.rear.z) / (shape.front.z - shape.rear.z));
  return {station.plan.x * (halfWidth(z) - section(height) - shoulder * shape.shoulder), z};
}

Volume::Column Volume::Raise(const Station& station) const {
  const Vec2 foot = PlanAt(station, 0, 0), brim = PlanAt(station, 1, 0), inner = PlanAt(station, 1, 1);
  constexpr float sunk = 0.004f;  // hides the seam between two meshes that share no vertices
  const float low = options.standsOn ? options.standsOn->TopAt(foot.x, foot.y) - sunk : bottom(foot.y);
  const float high = TopAt(brim.x, brim.y);
  Column column;
  for (const Vec2& key : shape.section) {
    const Vec2 plan = PlanAt(station, key.x, 0);
    const float y = LerpUnclamped(low, high, key.x);
    const float swell = SwellAt(shape.flankSwells, plan.y, y) + (options.flare ? options.flare(plan.y, y) : 0);
    // Squaring the share lets the swell die out towards the centre line, where x has to stay 0;
    // halfway out a quarter of it is left.
    const float x = plan.x + swell * station.plan.x * station.plan.x;
    column.push_back({.position = {x, y, plan.y}, .chart = {station.plan.x, key.x}});
  }
  // The topmost key only steers the curve of the shoulder. It is taken off the column, and the
  // rounding runs from the key below it to `inner` on the top.
  const Vec3 corner = column.back().position, end(inner.x, TopAt(inner.x, inner.y), inner.y);
  column.pop_back();
  const SheetVertex start = column.back();
  const size_t steps = options.coarse ? 2 : 3;
  for (size_t i = 1; i <= steps; ++i) {
    const float t = Share(i, steps);
    column.push_back({.position = Bezier(start.position, corner, end, t),
                      .chart = {station.plan.x, LerpUnclamped(start.chart.y, 2 - start.chart.y, t)}});
  }
  return column;
}

/// The body's wall is folded out flat around its top, like a hide; a cabin leans inward all round and needs no folding.
void Volume::Unfold() {
  const auto brim = [&](size_t i) { return Vec2(columns[i].back().position.x, columns[i].back().position.z); };
  for (size_t i = 0; i < columns.size(); ++i) {
    Column& column = columns[i];
    if (options.standsOn) {
      for (SheetVertex& vertex : column) vertex.uv = HideUv({vertex.position.x, vertex.position.z});
      continue;
    }
    const float end = stations[i].plan.y > 0 ? 1.f : -1.f, flank = stations[i].flank;
    // Flanks unfold sideways and ends lengthwise, with corners in between. The small sideways part
    // fans the ends out, yet is 0 at the middle, which stays on the centre line.
    const Vec2 outward = Normalized(Vec2(flank + 0.2f * stations[i].plan.x, end * (1 - flank)));
    float distance = 0;
    // Runs from the brim down, adding up true lengths along the wall. The brim itself has distance
    // 0 and so matches the coordinates TopVertex gives the top.
    for (size_t row = column.size(); row-- > 0;) {
      if (row + 1 < column.size()) distance += Distance(column[row].position, column[row + 1].position);
      column[row].uv = HideUv(brim(i) + outward * distance);
    }
  }
}

/// Blends the outlines of the two ends along the side's, so that the lines of the top run on into the wall.
SheetVertex Volume::TopVertex(size_t across, size_t along) const {
  const size_t last = columns.size() - 1;
  const auto brim = [&](size_t i) { return columns[i].back().position; };
  const Vec3 side = brim(topColumns + along), frontCorner = brim(topColumns), rearCorner = brim(last - topColumns);
  const Vec3 front = brim(across), rear = brim(last - across);
  const float t = (frontCorner.z - side.z) / (frontCorner.z - rearCorner.z);
  // How far out the vertex lies is blended between the ends: 0.5 at the front and 0.6 at the rear
  // make 0.55 halfway.
  const float share = LerpUnclamped(front.x / frontCorner.x, rear.x / rearCorner.x, t);
  const float x = side.x * share, z = side.z + LerpUnclamped(front.z - frontCorner.z, rear.z - rearCorner.z, t);
  return {.position = {x, TopAt(x, z), z}, .uv = HideUv({x, z}), .chart = {share, 2}};
}

Sheet Volume::ToSheet(int volume) const {
  Sheet sheet;
  const size_t rows = columns[0].size(), last = columns.size() - 1, length = last - 2 * topColumns;
  for (const Column& column : columns) sheet.vertices.insert(sheet.vertices.end(), column.begin(), column.end());
  const auto wall = [&](size_t i, size_t row) { return static_cast<uint32_t>(i * rows + row); };
  for (size_t i = 0; i < last; ++i)
    for (size_t row = 0; row + 1 < rows; ++row)
      sheet.faces.push_back({{wall(i, row), wall(i + 1, row), wall(i + 1, row + 1), wall(i, row + 1)}, volume});

  const size_t firstOfTop = sheet.vertices.size();
  for (size_t along = 1; along < length; ++along)
    for (size_t across = 0; across < topColumns; ++across) sheet.vertices.push_back(TopVertex(across, along));
  // Three edges of the top reuse the wall's brim vertices, so both surfaces share normals there.
  // Where two edges meet, either test yields the same vertex. The fourth edge is the centre line.
  const auto onTop = [&](size_t across, size_t along) {
    if (along == 0) return wall(across, rows - 1);
    if (along == length) return wall(last - across, rows - 1);
    if (across == topColumns) return wall(topColumns + along, rows - 1);
    return static_cast<uint32_t>(firstOfTop + (along - 1) * topColumns + across);
  };
  for (size_t k = 0; k < length; ++k)
    for (size_t i = 0; i < topColumns; ++i)
      sheet.faces.push_back({{onTop(i, k), onTop(i + 1, k), onTop(i + 1, k + 1), onTop(i, k + 1)}, volume});
  // Has to wait for the last face, since brim normals add up faces of both wall and top.
  ComputeNormals(sheet);
  return sheet;
}

// A row beyond the last gives the brim.
Path Volume::Ring(size_t row) const {
  Path ring;
  for (const Column& column : columns) ring.push_back(column[std::min(row, column.size() - 1)].position);
  return ring;
}

Path Volume::RingAt(float y) const {
  Path ring;
  for (const Column& column : columns) {
    size_t row = 0;
    while (row + 2 < column.size() && column[row + 1].position.y < y) ++row;
    const Vec3 below = column[row].position, above = column[row + 1].position;
    // Clamped, so a height below the foot or above the brim keeps the plan of that end, though the
    // point still gets the height asked for.
    const Vec3 point = LerpUnclamped(below, above, std::clamp((y - below.y) / (above.y - below.y), 0.f, 1.f));
    ring.emplace_back(point.x, y, point.z);
  }
  return ring;
}

Outline Volume::FrontPillar() const {
  Outline line;
  // Works out as endColumns plus all corner steps, the last station of the front corner: 2 * 8 - 6
  // = 10, or 2 * 7 - 6 = 8 when coarse.
  for (const SheetVertex& vertex : columns[2 * topColumns - options.endColumns])
    line.emplace_back(vertex.position.z, vertex.chart.y);
  return line;
}

}  // namespace carbox::content
