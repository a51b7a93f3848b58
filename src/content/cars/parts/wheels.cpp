/*
 * Builds the meshes of hubs, tyres and calipers from tables of styles, and a simple one-piece
 * wheel. `MakeWheelPart` looks up a style, scales it to the car's wheel radius and width, and
 * turns the mesh upright. Parts are modelled with the largest rim; `ThicknessShape` then works out
 * the blend shape that shrinks the rim and makes the tyre's wall taller. Shades of metal and
 * caliper paint are stored as vertex colours, so one surface serves all styles of a category. Hub,
 * tyre and caliper agree on `rim` and `face`, half the wheel's width, and fit together through
 * them.
 */
#include "content/cars/parts/wheels.h"

#include <stdexcept>

#include "content/cars/car_materials.h"
#include "engine/geometry/shapes.h"

// Everything is modelled lying down, outer face up, and stood up at the end.
namespace carbox::content {
namespace {

constexpr int kSides = 24;
// Hubs and tyres are modelled at the largest rim, and weight 100 of the blend shape takes them to
// the smallest. `PlainWheel` mixes the two directly.
constexpr float kLargestRim = 0.82f, kSmallestRim = 0.56f;  // shares of the wheel's radius

// One row describes a whole hub; sizes given as shares grow with the rim, while `dish` stays the
// same on any car.
struct HubStyle {
  std::string_view variant, title;
  int grade;
  Color color;
  int spokes;
  Vec2 width;        ///< of a spoke at the centre and at the rim, as shares of the rim's radius
  Vec2 spread{0};    ///< makes each spoke a pair, this many degrees to either side at the centre and at the rim
  float twist = 0;   ///< degrees that a spoke's outer end is turned
  float dish = 0;    ///< how deep the spokes lie behind the lip, in metres
  float cap = 0.2f;  ///< the radius of the centre cap, as a share of the rim's
  Color lip = Color::Gray(0.9f);
};

constexpr Color kSilver = Color::Gray(0.86f), kGraphite = Color::Gray(0.3f);
// In Mesh the spread changes sign, so the two spokes of a pair cross: it runs from -9 to 13
// degrees and passes 0 at 9/22, about 41% of the way out. In Twin it stays positive, from 17 to 8,
// and the spokes only draw closer.
const HubStyle kHubs[] = {
    {"Star", "五星轮毂", 1, kSilver, 5, {0.3f, 0.2f}},
    {"Twin", "双辐轮毂", 1, kSilver, 5, {0.09f, 0.075f}, {17, 8}},
    {"Fine", "多辐轮毂", 2, kSilver, 14, {0.07f, 0.07f}, {0, 0}, 0, 0, 0.26f},
    {"Turbine", "涡扇轮毂", 2, Color::Gray(0.7f), 9, {0.12f, 0.2f}, {0, 0}, 26},
    {"Mesh", "金色网状轮毂", 3, Color::Hex(0xD9A844), 7, {0.06f, 0.055f}, {-9, 13}, 0, 0.02f},
    {"Forged", "锻造竞技轮毂", 3, kGraphite, 5, {0.1f, 0.06f}, {3, 15}, 0, 0, 0.17f, Color::Gray(0.55f)},
    {"Deep", "深唇复古轮毂", 2, Color::Gray(0.72f), 5, {0.28f, 0.24f}, {0, 0}, 0, 0.025f, 0.24f},
    {"Dome", "镀铬碟形轮毂", 1, Color::Hex(0xF4EEDC), 8, {0.3f, 0.55f}, {0, 0}, 0, 0.015f, 0.6f},
    {"Rugged", "越野防脱轮毂", 2, kGraphite, 6, {0.28f, 0.32f}, {0, 0}, 0, 0.02f, 0.3f, Color::Gray(0.6f)},
};

struct TireStyle {
  std::string_view variant, title;
  int grade;
  TirePattern pattern;
};
constexpr TireStyle kTires[] = {{"Street", "公路轮胎", 1, TirePattern::Street},
                                {"Race", "热熔赛道胎", 3, TirePattern::Race},
                                {"Terrain", "全地形轮胎", 2, TirePattern::Terrain},
                                {"Whitewall", "白边复古胎", 1, TirePattern::Whitewall}};

struct CaliperStyle {
  std::string_view variant, title;
  int grade;
  Color color;
  float span;  ///< degrees of the disc that it covers
};
constexpr CaliperStyle kCalipers[] = {{"Steel", "标准卡钳", 1, Color::Gray(0.45f), 44},
                                      {"Red", "红色四活塞卡钳", 1, Color::Hex(0xE01E1E), 62},
                                      {"Blue", "蓝色四活塞卡钳", 2, Color::Hex(0x1E78F0), 62},
                                      {"Yellow", "黄色六活塞卡钳", 3, Color::Hex(0xFFC814), 80}};

// Searches a table by exact name and returns a reference into it. An unknown name throws, so a
// mistyped variant never turns into some other part.
template <class Style, size_t Count>
const Style& Find(const Style (&styles)[Count], std::string_view variant) {
  for (const Style& style : styles)
    if (style.variant == variant) return style;
  throw std::invalid_argument("No wheel part is called " + std::string(variant));
}

// Angles start at +X and turn toward +Z, so 90 degrees gives (0, y, radius).
Vec3 Polar(float radius, float degrees, float y) {
  return {radius * std::cos(degrees * kDegToRad), y, radius * std::sin(degrees * kDegToRad)};
}

// Turns +Y into +X, which brings the outer face to the side, and +X into -Y, so angle 0 of the
// lying wheel ends up at the bottom.
MeshData StoodUp(MeshData lying) { return Rotated(std::move(lying), {0, 0, -90}); }

// Lofts a spoke through three sections from 15 to 96% of the rim's radius. `side` is 1 or -1 and
// picks the spoke of a pair.
MeshData Spoke(const HubStyle& style, float rim, float face, float angle, float side) {
  std::vector<Path> sections;
  for (const float t : {0.f, 0.55f, 1.f}) {
    // The twist grows with the square of t, so the spoke leaves the centre straight and bends near
    // the rim: of 26 degrees, about 8 are reached at 0.55.
    const float turn = angle + side * Lerp(style.spread.x, style.spread.y, t) + style.twist * t * t;
    // The centre lies 2.5 cm deeper than the outer end, which gives the spokes a hollow curve.
    const float sunk = style.dish + 0.025f * Square(1 - t);
    const Vec3 top = Polar(rim * Lerp(0.15f, 0.96f, t), turn, face - 0.006f - sunk), down(0, -0.03f, 0);
    const Vec3 across = Polar(rim * Lerp(style.width.x, style.width.y, t) / 2, turn + 90, 0);
    // The foot is half as wide again as the top, 1.2 against 0.8, and 3 cm lower, so the flanks
    // slope and can be seen from outside.
    sections.push_back(
        {top + across * 1.2f + down, top + across * 0.8f, top - across * 0.8f, top - across * 1.2f + down});
  }
  // There is no ring face on the underside, which points into the wheel. Flanks get half the
  // brightness in the loop below; that test reads +Y as outward, so it must run before the wheel
  // is stood up.
  MeshData spoke = Loft(sections, {.rings = Ends::Open, .creaseAngle = 40});
  for (size_t i = 0; i < spoke.colors.size(); ++i)
    spoke.colors[i] = style.color * (spoke.normals[i].y > 0.6f ? 1 : 0.5f);
  return spoke;
}

MeshData Hub(const HubStyle& style, float rim, float face) {
  MeshData hub;
  // Profiles listed from the outside in face outward, and those from the axis out face the car.
  // The order of the points therefore matters.
  const auto turn = [&](const Outline& profile, int sides, Color color) {
    Append(hub, Tinted(Lathe(profile, sides, 100), color));
  };
  // The brake disc lies 8.5 cm inside the outer face, between the two faces of the caliper at 5
  // and 10 cm.
  const float barrel = rim * 0.92f, disc = face - 0.085f, cap = rim * style.cap, center = face - style.dish - 0.03f;
  turn({{rim + 0.004f, face - 0.008f}, {rim - 0.008f, face + 0.002f}, {barrel, face - 0.012f - style.dish}}, kSides,
       style.lip);
  turn({{rim, face - 0.014f - style.dish}, {rim * 0.74f, disc - 0.03f}}, kSides / 2, Color::Gray(0.04f));
  turn({{rim * 0.79f, disc}, {rim * 0.4f, disc}}, 16, Color::Gray(0.36f));
  turn({{rim * 0.46f, disc - 0.002f}, {0, disc + 0.02f}}, 8, Color::Gray(0.08f));
  // Closes the back of the wheel, 2 cm inside its inner face.
  turn({{0, 0.02f - face}, {rim * 1.08f, 0.02f - face}}, 8, Color::Gray(0.05f));
  // A cap wider than half the rim becomes one white dome. Smaller ones get a ring in the hub's
  // colour with a dark centre.
  if (style.cap > 0.5f) {
    turn({{cap, center}, {cap * 0.9f, center + 0.03f}, {cap * 0.5f, center + 0.052f}, {0, center + 0.058f}}, 16,
         kWhite);
  } else {
    turn({{cap * 1.25f, center - 0.012f}, {cap, center + 0.008f}, {cap * 0.5f, center + 0.008f}}, 10, style.color);
    turn({{cap * 0.52f, center + 0.007f}, {0, center + 0.012f}}, 10, Color::Gray(0.1f));
  }
  for (int i = 0; i < style.spokes; ++i) {
    const float angle = 360.f * static_cast<float>(i) / static_cast<float>(style.spokes);
    Append(hub, Spoke(style, rim, face, angle, 1));
    // Without a spread both spokes of a pair would lie in the same place, so one is enough.
    if (style.spread != Vec2(0)) Append(hub, Spoke(style, rim, face, angle, -1));
  }
  return hub;
}

MeshData Tire(const TireStyle& style, float radius, float rim, float face) {
  // The wall's height shapes the bulge and shoulder, so low and tall tyres keep the same
  // proportions there.
  const float wall = radius - rim;
  const Outline section{{rim, -face + 0.01f},
                        {radius, -face + 0.015f},
                        {radius, face - 0.03f},
                        {radius - wall * 0.22f, face - 0.002f},
                        {rim + wall * 0.35f, face + 0.005f},
                        {rim - 0.002f, face - 0.008f}};
  MeshData tire = MappedTo(Lathe(section, kSides, 80), TireArea(style.pattern));
  if (style.pattern != TirePattern::Terrain) return tire;
  // Each lug covers 13 of its 22.5 degrees, which leaves gaps of 9.5. It wraps the shoulder,
  // standing 2 to 3 mm above the tread and reaching 6 cm down from the outer face.
  constexpr int lugs = 16;
  for (int i = 0; i < lugs; ++i) {
    const float angle = 360.f * static_cast<float>(i) / lugs;
    std::vector<Path> edges;
    for (const float side : {6.5f, -6.5f})
      edges.push_back({Polar(radius - 0.025f, angle + side, face + 0.006f),
                       Polar(radius + 0.002f, angle + side, face + 0.006f),
                       Polar(radius + 0.003f, angle + side, face - 0.06f)});
    // An area with both corners at one point gives the whole lug a single texel of the tyre's
    // texture, so no tread pattern is stretched over it.
    const Vec2 plain = TireArea(style.pattern).min + Vec2(0, 0.02f);
    Append(tire, MappedTo(Loft(edges, {.rings = Ends::Open}), {plain, plain}));
  }
  return tire;
}

MeshData Caliper(const CaliperStyle& style, float rim, float face) {
  Outline arc;
  constexpr float behindHub = -90;
  // Each corner is a share of the rim's radius and a share of `span`. For a span of 62 degrees the
  // widest corners, at 0.5, lie 31 degrees to either side.
  for (const Vec2& corner : {Vec2(0.84f, -0.42f), Vec2(0.86f, 0), Vec2(0.84f, 0.42f), Vec2(0.7f, 0.5f),
                             Vec2(0.55f, 0.42f), Vec2(0.56f, 0), Vec2(0.55f, -0.42f), Vec2(0.7f, -0.5f)}) {
    // -90 degrees is -Z, which standing the wheel up leaves unchanged, so the caliper sits behind
    // the axle.
    const Vec3 point = Polar(rim * corner.x, behindHub + style.span * corner.y, 0);
    arc.emplace_back(point.x, point.z);
  }
  return Tinted(Extrude(arc, Axis::Y, face - 0.1f, face - 0.05f), style.color);
}

}  // namespace

std::vector<CarPartInfo> WheelVariants() {
  std::vector<CarPartInfo> variants;
  // Works for the three style types alike because each has a variant, a title and a grade.
  const auto list = [&](const char* category, const auto& styles) {
    for (const auto& style : styles)
      variants.push_back({category, std::string(style.variant), std::string(style.title), style.grade});
  };
  list("WheelHub", kHubs);
  list("Tire", kTires);
  list("Caliper", kCalipers);
  return variants;
}

bool IsWheelCategory(std::string_view category) {
  return category == "WheelHub" || category == "Tire" || category == "Caliper";
}

// Whatever is neither a hub nor a tyre is looked up among the calipers, so `IsWheelCategory`
// should hold for the category. An unknown variant throws.
WheelPart MakeWheelPart(const WheelsDescription& size, std::string_view category, std::string_view variant) {
  const float rim = size.radius * kLargestRim, face = size.width / 2;
  if (category == "WheelHub") return {StoodUp(Hub(Find(kHubs, variant), rim, face)), Surface::Metal};
  if (category == "Tire") return {StoodUp(Tire(Find(kTires, variant), size.radius, rim, face)), Surface::Rubber};
  return {StoodUp(Caliper(Find(kCalipers, variant), rim, face)), Surface::Gloss};
}

// Returns one offset for each vertex, in the mesh's order. It takes X as the axle, so the mesh
// must already stand upright.
std::vector<Vec3> ThicknessShape(const MeshData& mesh, float wheelRadius) {
  std::vector<Vec3> offsets;
  for (const Vec3& position : mesh.positions) {
    const Vec3 radial(0, position.y, position.z);
    const float share = Length(radial) / wheelRadius;
    // The effect grows from 0 at the axle to 1 at the rim and falls to 0 at the tread, so the
    // wheel keeps its outer size. With a radius of 0.35 m the rim moves from 0.287 to 0.196, and
    // hub and tyre stay joined because both follow the same rule.
    const float effect = std::min(share / kLargestRim, InverseLerp(1, kLargestRim, share));
    offsets.push_back(Normalized(radial) * wheelRadius * (kSmallestRim - kLargestRim) * effect);
  }
  return offsets;
}

MeshData PlainWheel(const CarDescription& car, int sides) {
  const float radius = car.wheels.radius * 1.02f, face = car.wheels.width / 2;
  // There is no blend shape here, so the tyre's thickness is built in: 50 gives a rim of 0.69 of
  // the radius.
  const float rim = radius * Lerp(kLargestRim, kSmallestRim, car.tireThickness / 100);
  MeshData wheel =
      Tinted(Lathe({{radius, -face}, {radius, face - 0.015f}, {rim, face}}, sides, 100), Color::Gray(0.1f));
  Append(wheel, Tinted(Lathe({{0, -face}, {radius, -face}}, sides), Color::Gray(0.06f)));
  const Outline corners = EllipseOutline(Vec2(rim), sides);
  // Draws the hub as a fan of light and dark triangles. Each has its own three vertices, since
  // shared corners would blend the shades. `sides` should be even, or the first and last triangle
  // would both be light; the modulo closes the circle.
  for (int i = 0; i < sides; ++i) {
    const Color spoke = Color::Gray(i % 2 == 0 ? 0.7f : 0.24f);
    for (const Vec2& point : {Vec2(0), corners[(i + 1) % sides], corners[i]})
      wheel.indices.push_back(
          AddVertex(wheel, {point.x, face, point.y}, kUp, {0, 0}, point == Vec2(0) ? Color::Gray(0.6f) : spoke));
  }
  return StoodUp(wheel);
}

}  // namespace carbox::content
