/*
 * Paints the picture of all facades cell by cell and works out the UVs that cut walls from it.
 * `Paint` walks the rows from the top, picks a painter by band and hands it a `Cell`, through
 * which the painter draws in pixels local to that cell. Alpha carries the light: 1 stays dark at
 * night, and lit glass goes towards 0. One `Random` runs through all the cells, so an extra draw
 * in one painter changes the windows painted after it. `Uv` relies on the same layout of bands and
 * floors.
 */
#include "content/city/kit/facade_sheet.h"

#include "engine/math/random.h"
#include "engine/render/bitmap.h"

namespace carbox::content {
namespace {

constexpr int kCell = FacadeSheet::kCell;
constexpr int kBands = static_cast<int>(Facade::Count);
constexpr Color kWall = Color::Gray(0.96f);

/// One window's share of a wall, in pixels from its top left.
struct Cell {
  Bitmap& sheet;
  Random& random;
  int left, top, bay, floor;

  // Does not clip to the cell: a painter has to stay within 0 to `kCell` itself, or it draws into
  // the next bay or floor.
  void Fill(int x, int y, int width, int height, Color color) const {
    sheet.SetRect(left + x, top + y, width, height, color);
  }

  /// Glass that mirrors a brighter sky towards its top.
  void Glass(int x, int y, int width, int height, Color high, Color low, float light) const {
    const float tone = random.Range(0.9f, 1.08f);
    for (int row = 0; row < height; ++row) {
      const float down = static_cast<float>(row) / height;
      // At full light the alpha is 0 in the top row and nears 0.35 at the foot; unlit glass keeps
      // 1. It is set last, so that the tone changes only the colour.
      Fill(x, y + row, width, 1, (Lerp(high, low, down) * tone).WithAlpha(1 - light * (1 - 0.35f * down)));
    }
  }

  float Light(float chance) const { return random.Chance(chance) ? random.Range(0.5f, 1.f) : 0; }

  /// A framed window of a home, set back in the wall, perhaps with curtains.
  void Window(int x, int y, int width, int height, int panes, Color frame = kWhite) const {
    const float light = Light(0.42f);
    Fill(x - 2, y - 2, width + 4, height + 4, frame);
    Glass(x, y, width, height, Color::Hex(0x9FC3E0), Color::Hex(0x466482), light);
    if (random.Chance(0.4f)) {
      const Color cloth = Color::Hex(0xD9D2C0, 1 - light * 0.55f);
      // A third of the width at most, so that the two curtains cannot meet: a window 28 wide gets
      // up to 9 on each side.
      const int drawn = random.Range(3, width / 3);
      Fill(x, y, drawn, height, cloth);
      Fill(x + width - drawn, y, drawn, height, cloth);
    }
    Fill(x, y, width, 2, Color::Hex(0x2B3644));
    // Bars two pixels wide are centred on the divisions: 3 panes in a width of 42 put them at 13
    // and 27. A single pane gets none.
    for (int pane = 1; pane < panes; ++pane) Fill(x + width * pane / panes - 1, y, 2, height, frame);
  }

  void Sill(int x, int y, int width) const {
    Fill(x, y, width, 2, kWhite);
    Fill(x + 1, y + 2, width - 2, 2, Color::Gray(0.72f));
  }

  void AirConditioner(int x, int y) const {
    Fill(x + 1, y + 1, 14, 10, Color::Gray(0.68f));
    Fill(x, y, 14, 9, kWhite);
    Fill(x + 2, y + 2, 6, 5, Color::Gray(0.5f));
  }
};

// The sheen is a sine wave that repeats after 8 bays or 4 floors. Both fit the band a whole number
// of times, so the patches run on where it repeats.
void PaintCurtain(const Cell& cell) {
  // Broad patches of lighter glass stand in for mirrored clouds.
  const float sheen = 0.92f + 0.12f * std::sin((cell.bay + cell.floor * 2) * kPi / 4);
  cell.Fill(0, 0, kCell, kCell, Color::Hex(0x6F8CA6) * sheen);
  const float light = cell.Light(cell.floor % 2 ? 0.5f : 0.2f);
  cell.Glass(0, 2, kCell, 46, Color::Hex(0xC4DCEE) * sheen, Color::Hex(0x86A9C7) * sheen, light);
  cell.Fill(0, 0, kCell, 2, Color::Hex(0xDCE6EE));
  for (int x : {0, 32}) cell.Fill(x, 0, 2, kCell, Color::Hex(0x55697C));
}

void PaintRibbon(const Cell& cell) {
  cell.Glass(0, 12, kCell, 33, Color::Hex(0x9CC4DE), Color::Hex(0x4E7594), cell.Light(0.4f));
  if (cell.random.Chance(0.3f)) cell.Fill(2, 12, 30, cell.random.Range(6, 20), Color::Hex(0xB7C3C9));
  for (int x : {0, 32}) cell.Fill(x, 12, 2, 33, Color::Hex(0x2E3B48));
  cell.Fill(0, 12, kCell, 3, Color::Hex(0x27333F));
  cell.Fill(0, 45, kCell, 2, kWhite);
}

void PaintPiers(const Cell& cell) {
  // The recess takes the full height of the cell, so that it joins those above and below into one
  // strip between the piers.
  cell.Fill(12, 0, 40, kCell, Color::Gray(0.56f));
  cell.Glass(12, 6, 40, 42, Color::Hex(0xA2C6E0), Color::Hex(0x52769A), cell.Light(0.38f));
  cell.Fill(31, 0, 2, kCell, Color::Gray(0.7f));
  cell.Fill(12, 0, 3, kCell, Color::Gray(0.36f));
  cell.Fill(52, 0, 2, kCell, kWhite);
}

void PaintBalconies(const Cell& cell) {
  // Bays go in pairs: 1 and 2 have balconies, 3 and 4 plain windows, and so on. Bay 15 pairs with
  // bay 0 across the seam where the band repeats.
  if (cell.bay % 4 == 0 || cell.bay % 4 == 3) {
    cell.Window(18, 16, 28, 26, 2);
    cell.Sill(14, 44, 36);
    if (cell.random.Chance(0.45f)) cell.AirConditioner(25, 50);
    return;
  }
  cell.Fill(2, 6, 60, 36, Color::Gray(0.56f));
  cell.Window(11, 14, 42, 28, 3, Color::Gray(0.78f));
  cell.Fill(2, 6, 60, 4, Color::Gray(0.42f));
  // The parapet has to come after the window, as it hides the lowest four pixels of the glass.
  cell.Fill(0, 38, kCell, 22, kWhite);
  for (int x = 3; x < kCell - 2; x += 5) cell.Fill(x, 41, 3, 12, Color::Gray(0.62f));
  cell.Fill(0, 60, kCell, 3, Color::Gray(0.7f));
  if (cell.random.Chance(0.3f)) cell.Fill(cell.random.Range(4, 44), 32, 15, 7, Color::Hex(0x5F9448));
}

void PaintPlaster(const Cell& cell) {
  cell.Fill(0, 60, kCell, 2, kWhite);
  cell.Fill(0, 62, kCell, 2, Color::Gray(0.8f));
  cell.Window(13, 13, 38, 30, 3);
  cell.Sill(9, 45, 46);
  if (cell.random.Chance(0.3f)) cell.AirConditioner(cell.random.Range(10, 40), 49);
}

void PaintShutters(const Cell& cell) {
  // The shutters end at 19 and start again at 45, exactly where the window's frame, two pixels
  // around 21 to 43, has its edges.
  for (int x : {10, 45}) {
    cell.Fill(x, 12, 9, 38, Color::Hex(0x5E8C94));
    for (int y = 14; y < 48; y += 4) cell.Fill(x + 1, y, 7, 1, Color::Hex(0x466C75));
  }
  cell.Window(21, 14, 22, 34, 2);
  cell.Fill(21, 24, 22, 2, kWhite);
  // A second sill serves as the lintel; its four pixels end at 12, where the frame begins.
  cell.Sill(17, 8, 30);
  cell.Sill(16, 50, 32);
  if (cell.random.Chance(0.35f)) cell.Fill(20, 45, 24, 5, Color::Hex(0xD9667A));
}

void PaintLattice(const Cell& cell) {
  constexpr Color kWood = Color::Hex(0x74402C);
  cell.Fill(0, 0, kCell, 5, kWood);
  cell.Fill(0, 5, kCell, 2, Color::Gray(0.74f));
  cell.Fill(0, 0, 4, kCell, kWood);
  cell.Fill(13, 15, 42, 32, kWood);
  cell.Glass(16, 18, 36, 26, Color::Hex(0x9A9484), Color::Hex(0x5A554E), cell.Light(0.6f));
  for (int x = 21; x < 52; x += 6) cell.Fill(x, 18, x == 33 ? 3 : 1, 26, kWood);
  for (int y : {23, 38}) cell.Fill(16, y, 36, 1, kWood);
  cell.Fill(13, 47, 42, 2, Color::Gray(0.74f));
}

/// Serves for sheet metal and for roof tiles.
void PaintRibbed(const Cell& cell) {
  // Eight divides `kCell`, so the ribs keep their spacing from one bay to the next.
  for (int x = 0; x < kCell; x += 8) {
    cell.Fill(x, 0, 2, kCell, Color::Gray(0.72f));
    cell.Fill(x + 2, 0, 1, kCell, Color::Gray(0.85f));
    cell.Fill(x + 5, 0, 2, kCell, kWhite);
  }
}

// Indexed by `Facade`, so the order must follow the enum. A new facade without a painter here
// would leave a null pointer for `Paint` to call.
constexpr void (*kPainters[kBands])(const Cell&) = {PaintCurtain, PaintRibbon,   PaintPiers,   PaintBalconies,
                                                    PaintPlaster, PaintShutters, PaintLattice, PaintRibbed};

}  // namespace

Bitmap FacadeSheet::Paint() {
  Bitmap sheet(kWidth, kHeight, kWall);
  // The fixed seed gives the same picture on every call.
  Random random(11);
  for (int row = 0; row < kBands * kFloors; ++row) {
    for (int bay = 0; bay < kBays; ++bay) {
      // Row 9, for example, is floor 1 of band 2. Rows count downwards, so floor 0 is the top one
      // of its band.
      kPainters[row / kFloors]({sheet, random, bay * kCell, row * kCell, bay, row % kFloors});
    }
  }
  return sheet;
}

Rect FacadeSheet::Uv(Facade facade, int firstBay, float bays, int floors) {
  constexpr float kMargin = 1.f / (kBands * kFloors * kCell);  // keeps the neighbouring band out
  // V runs upwards while bands are painted downwards, hence the subtraction. Band 1 of 8 has its
  // bottom at 0.75, and 2 floors reach up to 0.8125, less the margin. More than `kFloors` floors
  // would run into the band above.
  const float bottom = 1 - (static_cast<int>(facade) + 1.f) / kBands;
  return {{static_cast<float>(firstBay) / kBays, bottom + kMargin},
          {(firstBay + bays) / kBays, bottom + static_cast<float>(floors) / (kBands * kFloors) - kMargin}};
}

}  // namespace carbox::content
