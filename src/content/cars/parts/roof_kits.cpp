/*
 * Builds roof racks with their loads, and roof lights. Each function measures the cabin through
 * its own `Roof`, which splits the level part into a strip for lights at the front and a deck
 * behind it, then adds the right half of its shapes to the `Piece`. Things to be carried call
 * `CrossBars` first and rest on `deck`, the common height that the bars are laid at. Lights stand
 * on the roof itself at `lamps`.
 */
#include "content/cars/body/paint_atlas.h"
#include "content/cars/parts/body_kits.h"
#include "engine/geometry/shapes.h"

namespace carbox::content {
namespace {

/// The part of the roof that is level enough to carry something. Lights go ahead of it, so that both fit.
struct Roof {
  // Keeps a reference to the shell's cabin, so a `Roof` must not outlive the shell it was made
  // from.
  explicit Roof(const Shell& shell) : cabin(shell.cabin) {
    const Path brim = cabin.Ring(std::numeric_limits<size_t>::max());
    lamps = brim.front().z - 0.03f;
    front = lamps - 0.19f;
    // The deck ends 12 cm ahead of the rear brim but is held between 0.62 and 1.7 m long. With a
    // brim from z = 0.5 to -1.6, `front` is 0.28 and `rear` would be -1.48; the clamp makes it
    // -1.42.
    rear = Clamp(brim.back().z + 0.12f, front - 1.7f, front - 0.62f);
    // The brim runs from front to back, so its middle point gives the half width, less 3 cm.
    x = brim[brim.size() / 2].x - 0.03f;
    // Samples the middle of the roof each 10 cm and stays 5 cm above the highest point, so a
    // straight bar clears a domed roof.
    for (float z = rear; z <= front; z += 0.1f) deck = std::max(deck, cabin.TopAt(0, z) + 0.05f);
  }
  // A point sunk 5 mm into the roof, so that feet placed there show no gap.
  Vec3 On(float across, float z) const { return {across, cabin.TopAt(across, z) - 0.005f, z}; }

  const Volume& cabin;
  float lamps, front, rear, x, deck = 0;
};

void CrossBars(const Shell& shell, Piece& half) {
  const Roof roof(shell);
  // The bars lie a tenth of the deck's length in from either end. Their feet start further out
  // than they end, which makes them lean inward.
  for (const float z : {Lerp(roof.front, roof.rear, 0.1f), Lerp(roof.front, roof.rear, 0.9f)}) {
    half.Add(finish::kSteel, Beam({0, roof.deck, z}, {roof.x + 0.05f, roof.deck, z}, {0.06f, 0.022f}));
    half.Add(finish::kBlack, Beam(roof.On(roof.x + 0.02f, z), {roof.x - 0.02f, roof.deck, z}, {0.07f, 0.04f}));
  }
}

void Basket(const Shell& shell, Piece& half) {
  CrossBars(shell, half);
  const Roof roof(shell);
  const float low = roof.deck + 0.025f, high = low + 0.11f, x = roof.x, length = roof.front - roof.rear;
  for (const float y : {low, high})
    half.Add(finish::kBlack, Tube({{0, y, roof.front},
                                   {x - 0.08f, y, roof.front},
                                   {x, y, roof.front - 0.08f},
                                   {x, y, roof.rear + 0.08f},
                                   {x - 0.08f, y, roof.rear},
                                   {0, y, roof.rear}},
                                  0.014f, 4));
  for (const float share : {0.15f, 0.5f, 0.85f}) {
    const float z = Lerp(roof.front, roof.rear, share);
    half.Add(finish::kBlack, Tube({{0, low, z}, {x, low, z}, {x, high, z}}, 0.01f, 3));
  }
  // `low` is the basket's floor; half the height is added because a box is placed by its centre.
  const auto load = [&](Color color, Vec3 size, float across, float share) {
    half.Add({Surface::Matte, color},
             Moved(BevelledBoxMesh(size, 0.035f), {across, low + size.y / 2, Lerp(roof.front, roof.rear, share)}));
  };
  // Spans 0.06 to 0.86 of the half width, so it stays on its own side and a mirrored one fits
  // beside it. The next load crosses the middle, from -0.8 to 0.8, and lies behind this one: they
  // take 9 to 45% and 57 to 87% of the deck's length.
  load(Color::Hex(0xD9822B), {x * 0.8f, 0.19f, length * 0.36f}, x * 0.46f, 0.27f);
  load(Color::Hex(0x4A5D3A), {x * 1.6f, 0.15f, length * 0.3f}, 0, 0.72f);
}

void CargoBox(const Shell& shell, Piece& half) {
  CrossBars(shell, half);
  const Roof roof(shell);
  // On a short roof the box still reaches 1.2 m behind the deck's front and may overhang the deck.
  const float rear = std::min(roof.rear - 0.1f, roof.front - 1.2f);
  std::vector<Path> lid, tray;
  // Each is (share of the length, of the width, of the height).
  for (const Vec3& station : {Vec3(0, 0.1f, 0), Vec3(0.04f, 0.7f, 0.3f), Vec3(0.2f, 0.95f, 0.75f), Vec3(0.5f, 1, 1),
                              Vec3(0.9f, 0.95f, 0.95f), Vec3(0.98f, 0.8f, 0.75f), Vec3(1, 0.1f, 0)}) {
    // The seam between lid and tray is 9 cm above the deck. The tray goes down half of the 16 cm
    // that the lid goes up, which leaves 1 cm of air below it.
    const float z = Lerp(roof.front + 0.08f, rear, station.x), x = 0.37f * station.y, y = roof.deck + 0.09f,
                height = 0.16f * station.z;
    // Lid and tray share the point at the seam, so they meet without a gap. The lid runs from the
    // side to the middle and the tray from the middle to the side, which keeps both facing
    // outward.
    lid.push_back({{x, y, z}, {x * 0.9f, y + height * 0.7f, z}, {x * 0.6f, y + height, z}, {0, y + height, z}});
    tray.push_back({{0, y - height / 2, z}, {x * 0.85f, y - height / 2, z}, {x, y, z}});
  }
  half.Add(finish::kPaint, Unwrapped(Loft(lid, {.rings = Ends::Open, .creaseAngle = 80}), AtlasCell::Rack));
  half.Add(finish::kBlack, Loft(tray, {.rings = Ends::Open}));
}

void Surfboards(const Shell& shell, Piece& half) {
  CrossBars(shell, half);
  const Roof roof(shell);
  // With a half width of about 0.2 m, a centre at 0.24 keeps the board off the middle and leaves
  // some 8 cm between it and its mirror image.
  const Vec3 middle(0.24f, roof.deck + 0.035f, roof.front - 0.75f);
  const Outline board = SmoothOutline(
      {{0, 1.05f}, {0.15f, 0.65f}, {0.2f, 0}, {0.11f, -0.9f}, {-0.11f, -0.9f}, {-0.2f, 0}, {-0.15f, 0.65f}}, 2,
      Ends::Closed);
  half.Add({Surface::Gloss, Color::Hex(0xFFE9A8)}, Moved(Extrude(board, Axis::Y, -0.02f, 0.02f), middle));
  // The stripe floats 3 mm above the board's upper face, which is at 0.02. The fin that follows
  // starts on that face, near the tail.
  half.Add({Surface::Gloss, Color::Hex(0x14B8C4)}, Moved(PlaneMesh({0.09f, 1.8f}), middle + Vec3(0, 0.023f, 0.02f)));
  half.Add(finish::kRed,
           Moved(Extrude({{-0.62f, 0.02f}, {-0.82f, 0.17f}, {-0.78f, 0.02f}}, Axis::X, -0.006f, 0.006f), middle));
}

void LightBar(const Shell& shell, Piece& half) {
  const Roof roof(shell);
  const float y = roof.On(0, roof.lamps).y + 0.055f, x = roof.x - 0.03f;
  half.Add(finish::kBlack, Beam({0, y, roof.lamps}, {x, y, roof.lamps}, {0.06f, 0.06f}));
  half.Add(finish::kBlack, Beam(roof.On(x, roof.lamps - 0.1f), {x - 0.01f, y, roof.lamps}, {0.02f, 0.04f}));
  constexpr int cells = 5;
  // Splits the half bar into five equal cells and fills 82% of each: with x = 0.5 a lens is 8.2 cm
  // wide on a pitch of 10 cm. They sit 2 mm ahead of the bar's front face so that they are not
  // hidden in it.
  for (int i = 0; i < cells; ++i)
    half.Add(finish::kLit, Placed(PlaneMesh({x / cells * 0.82f, 0.04f}),
                                  {x * (static_cast<float>(i) + 0.5f) / cells, y, roof.lamps + 0.032f}, {90, 0, 0}));
}

void Spotlights(const Shell& shell, Piece& half) {
  const Roof roof(shell);
  const float y = roof.On(0, roof.lamps).y + 0.03f, z = roof.lamps - 0.04f;
  half.Add(finish::kBlack, Tube({{0, y, z}, {roof.x - 0.04f, y, z}, roof.On(roof.x, z - 0.08f)}, 0.016f, 4));
  // Housing and lens are turned from the upright axis to face forward, both about the same point,
  // so the glowing dome fits the housing's rim.
  for (const float share : {0.26f, 0.76f}) {
    const Vec3 lamp(roof.x * share, y + 0.08f, z);
    half.Add(finish::kPiano,
             Placed(Lathe({{0, -0.06f}, {0.06f, -0.035f}, {0.08f, 0.035f}, {0.066f, 0.036f}}, 10), lamp, {90, 0, 0}));
    half.Add({Surface::Glow, Color::Hex(0xFFE08A)},
             Placed(Lathe({{0.068f, 0.034f}, {0, 0.046f}}, 10), lamp, {90, 0, 0}));
  }
}

void Beacon(const Shell& shell, Piece& half) {
  const Roof roof(shell);
  const Vec3 base = roof.On(0, roof.lamps - 0.09f);
  // The base spans x = 0 to 0.46. The white block above it takes 0 to 0.1 and the amber light 0.1
  // to 0.46, so they meet without overlapping.
  half.Add(finish::kSteel, Moved(BoxMesh({0.46f, 0.06f, 0.16f}), base + Vec3(0.23f, 0, 0)));
  half.Add(finish::kWhite, Moved(BoxMesh({0.1f, 0.06f, 0.14f}), base + Vec3(0.05f, 0.06f, 0)));
  half.Add({Surface::Glow, Color::Hex(0xFF8A14)},
           Moved(BevelledBoxMesh({0.36f, 0.1f, 0.16f}, 0.03f), base + Vec3(0.28f, 0.06f, 0)));
}

// The rows named None have no function, which leaves their half empty.
constexpr KitVariant kRoofKits[] = {
    {"Rack", "None", "无行李架"},
    {"Rack", "Bars", "车顶横杆", 1, CrossBars},
    {"Rack", "Basket", "远征行李框", 2, Basket},
    {"Rack", "Box", "车顶行李箱", 2, CargoBox},
    {"Rack", "Surfboards", "冲浪板", 3, Surfboards},
    {"RoofLight", "None", "无顶灯"},
    {"RoofLight", "Bar", "长条射灯", 1, LightBar},
    {"RoofLight", "Spots", "拉力射灯", 2, Spotlights},
    {"RoofLight", "Beacon", "工程警示灯", 3, Beacon},
};

}  // namespace

std::span<const KitVariant> RoofKits() { return kRoofKits; }

}  // namespace carbox::content
