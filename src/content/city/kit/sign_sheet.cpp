/*
 * Packs all signs into one sheet and returns the UVs of each. `ShopFront`, `Board`, `Upright` and
 * `Poster` wrap their drawing in a function and pass it to `Place`, which finds room, paints at
 * once and also keeps the function. `ToTexture` ends the work and hands sheet and functions to a
 * lazy texture, which can then paint everything again. For that to give the same picture, a paint
 * function may depend only on what it has captured. Alpha carries the light here too: the lower it
 * is, the more a pixel shines.
 */
#include "content/city/kit/sign_sheet.h"

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/math/random.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace carbox::content {
namespace {

constexpr int kSheetWidth = 1024, kSheetHeight = 2048;
constexpr int kPaneWidth = 55;  ///< of a shop's four windows

// Strength 1 gives alpha 0, full light; 0.6 gives 0.4.
Color Shining(Color color, float strength) { return color.WithAlpha(1 - strength); }

/// Writes shining text, centred on a point and shrunk to `maxWidth` if need be.
void Letter(Bitmap& picture, const std::string& text, Vec2 centre, float size, float maxWidth, Color color) {
  // The text goes to a bitmap of its own, because there alpha means coverage, while in the picture
  // it means light.
  Bitmap ink(picture.Width(), picture.Height());
  DrawText(ink, text, centre, {.size = size, .maxWidth = maxWidth});
  for (size_t i = 0; i < ink.Pixels().size(); ++i) {
    const float coverage = ink.Pixels()[i].a / 255.f;
    Pixel& pixel = picture.Pixels()[i];
    // The blend includes alpha, so letters shine as well as change colour. Half coverage over a
    // board with alpha 0.45 gives 0.225.
    if (coverage > 0) pixel = Pixel::From(Lerp(pixel.ToColor(), Shining(color, 1), coverage));
  }
}

void PaintFramed(Bitmap& picture, Color board, Color frame) {
  const int width = picture.Width(), height = picture.Height();
  picture.Fill(Shining(board, 0.55f));
  // Each fill leaves a rim of the one before: three pixels of board, then a line of two pixels in
  // the frame's colour.
  picture.SetRect(3, 3, width - 6, height - 6, Shining(frame, 0.6f));
  picture.SetRect(5, 5, width - 10, height - 10, Shining(board, 0.55f));
}

void PaintShelves(Bitmap& picture, int left, Color goods, Random& random) {
  for (int shelf : {78, 95, 112}) {
    picture.SetRect(left, shelf, kPaneWidth, 2, Shining(Color::Hex(0xE5DCCB), 0.6f));
    for (int x = left + 3; x < left + kPaneWidth - 9; x += random.Range(8, 15)) {
      // Goods stand on the shelf and stay below the one above: 17 pixels separate the shelves, and
      // the goods are at most 13 high.
      const int height = random.Range(6, 13);
      const Color item = Lerp(goods, Color::FromHsv(random.Value(), 0.4f, 0.9f), random.Range(0.f, 0.6f));
      picture.SetRect(x, shelf - height, 6, height, Shining(item, 0.7f));
    }
  }
}

// Takes a `Random` it does not use, to share one signature with `PaintShelves` and `PaintDisplay`,
// between which `PaintShopWindow` chooses.
void PaintTable(Bitmap& picture, int left, Color cloth, Random&) {
  constexpr Color kDark = Color::Hex(0x3B302B);
  picture.SetRect(left + 27, 50, 1, 12, kDark);
  picture.SetRect(left + 21, 62, 13, 6, Shining(Color::Hex(0xFFE9B0), 1));
  picture.SetRect(left + 15, 97, 25, 5, Shining(cloth, 0.6f));
  picture.SetRect(left + 26, 102, 3, 14, kDark);
  // The two sides mirror each other: the uprights stand at 4 and 49, and the flat parts reach
  // inwards from them, over 4 to 13 and 42 to 51.
  for (int side : {0, 1}) {
    picture.SetRect(left + 4 + 45 * side, 92, 2, 24, kDark);
    picture.SetRect(left + 4 + 38 * side, 105, 9, 3, kDark);
  }
}

void PaintDisplay(Bitmap& picture, int left, Color poster, Random& random) {
  const Color ink = Shining(Lerp(poster, Color::FromHsv(random.Value(), 0.5f, 0.9f), 0.35f), 0.8f);
  picture.SetRect(left + 11, 58, 33, 46, Shining(Color::Hex(0xF4EEE2), 0.8f));
  picture.SetRect(left + 14, 61, 27, 26, ink);
  picture.SetRect(left + 14, 91, 27, 3, ink);
  picture.SetRect(left + 14, 97, 16, 2, ink);
}

/// A lit room seen through glass.
void PaintShopWindow(Bitmap& picture, int left, const Shop& shop, Random& random) {
  constexpr int kTop = 50, kHeight = 66;
  for (int row = 0; row < kHeight; ++row) {
    const Color room = Lerp(Color::Hex(0xD6BC8E), Color::Hex(0x6E6A68), row / 56.f);
    picture.SetRect(left, kTop + row, kPaneWidth, 1, Shining(room, 0.95f));
  }
  const auto furnish = random.Chance(0.3f) ? PaintDisplay : shop.tables ? PaintTable : PaintShelves;
  furnish(picture, left, shop.board, random);
}

void PaintShopFront(Bitmap& picture, const Shop& shop, Random& random) {
  const Color frame = Color::Hex(shop.traditional ? 0x5E3323 : 0x30363E);
  picture.Fill(Color::Hex(shop.traditional ? 0x8F3327 : 0xCFC9BE));
  picture.SetRect(9, 44, 238, 84, frame);
  const int door = random.Range(0, 4);
  for (int pane = 0; pane < 4; ++pane) {
    // Panes start at 12, 71, 130 and 189, which leaves 4 pixels of frame between them and 3 at
    // either end.
    const int left = 12 + pane * 59;
    PaintShopWindow(picture, left, shop, random);
    if (pane == door) {
      // The door covers a window that is already painted, so a strip of the lit room remains above
      // it.
      picture.SetRect(left, 62, 55, 64, Shining(Color::Hex(0x9A9C94), 0.8f));
      picture.SetRect(left, 60, 55, 3, frame);
      picture.SetRect(left + 26, 62, 3, 64, frame);
      for (int x : {21, 32}) picture.SetRect(left + x, 88, 2, 14, kWhite);
    } else if (shop.traditional) {
      // The last bar, at 53, ends exactly at the pane's edge of 55.
      for (int x = 8; x < 55; x += 9) picture.SetRect(left + x, 50, 2, 66, frame);
      picture.SetRect(left, 98, 55, 20, frame * 1.3f);
    }
  }
  const int margin = shop.traditional ? 40 : 4;
  // Two pixels larger than the board on every side, which leaves a rim. A margin of 40 gives a
  // board 176 wide inside a rim of 180, with 160 for the name.
  picture.SetRect(margin - 2, 1, 260 - 2 * margin, 42, shop.traditional ? shop.letters * 0.8f : frame);
  picture.SetRect(margin, 3, 256 - 2 * margin, 38, Shining(shop.board, 0.6f));
  Letter(picture, shop.name, {128, 22}, 30, 240 - 2 * margin, shop.letters);
}

}  // namespace

SignSheet::SignSheet() : sheet(Blank()) {}

Bitmap SignSheet::Blank() { return {kSheetWidth, kSheetHeight, Color::Gray(0.4f)}; }

// Repeats the recorded signs in the order they were placed, at the positions `Place` chose.
Bitmap SignSheet::Painted(const std::vector<Sign>& signs) {
  Bitmap painted = Blank();
  for (const Sign& sign : signs) {
    Bitmap picture(sign.width, sign.height);
    sign.paint(picture);
    painted.Paste(picture, sign.x, sign.y);
  }
  return painted;
}

// Callable only on an rvalue, since it moves the sheet and the signs out; the object should not be
// used for placing afterwards.
TexturePtr SignSheet::ToTexture() && {
  // The first upload takes the sheet as it was painted; only a lost texture is painted again.
  auto first = std::make_shared<Bitmap>(std::move(sheet));
  return Texture::Lazy(kSheetWidth, kSheetHeight, [first, signs = std::move(signs)] {
    // The exchange leaves an empty bitmap behind, which frees the memory and marks the first
    // upload as done. It works in a lambda that is not mutable because the bitmap sits behind a
    // pointer.
    return first->Empty() ? Painted(signs) : std::exchange(*first, Bitmap());
  });
}

// The name is the key: a known name returns the first rectangle, and the new size and paint
// function are ignored. So whatever should make two signs differ has to be part of the name.
Rect SignSheet::Place(const std::string& name, int width, int height, std::function<void(Bitmap&)> paint) {
  if (const auto known = placed.find(name); known != placed.end()) return known->second;

  auto shelf =
      std::ranges::find_if(shelves, [&](Shelf s) { return s.height == height && s.used + width <= kSheetWidth; });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    // Thrown before anything is recorded, so the sheet is unchanged.
    if (top + height > kSheetHeight) throw DataError("The city has too many signs: no room is left for " + name);
    shelf = shelves.insert(shelves.end(), {top, height, 0});
  }
  Bitmap picture(width, height);
  // Has to run before the function is moved into `signs`.
  paint(picture);
  sheet.Paste(picture, shelf->used, shelf->top);
  signs.push_back({shelf->used, shelf->top, width, height, std::move(paint)});

  // V runs upwards, so the corner is the lower left one, and it must be taken before `used` moves
  // on. The first shop front has its corner at (0, 1920).
  const Vec2 size(kSheetWidth, kSheetHeight), corner(shelf->used, kSheetHeight - shelf->top - height);
  shelf->used += width;
  // One pixel is cut off all round to keep neighbouring signs out: that first front gets U from
  // 1/1024 to 255/1024.
  return placed[name] = {(corner + 1.f) / size, (corner + Vec2(width, height) - 1.f) / size};
}

Rect SignSheet::ShopFront(const Shop& shop) {
  // The seed is the number of signs placed before this one, captured once, so a repaint gives the
  // same shop. Placing signs in another order changes how shops look.
  return Place("shop " + shop.name, 256, 128, [shop, seed = placed.size()](Bitmap& picture) {
    Random random(seed);
    PaintShopFront(picture, shop, random);
  });
}

Rect SignSheet::Board(const std::string& text, Color board, Color letters) {
  // The board's colour is in the name, so one text can have boards of several colours. The colour
  // of the letters is not.
  return Place("board " + text + board.ToHex(), 192, 48, [text, board, letters](Bitmap& picture) {
    PaintFramed(picture, board, letters);
    Letter(picture, text, {96, 24}, 32, 172, letters);
  });
}

Rect SignSheet::Upright(const std::string& text, Color board, Color letters) {
  return Place("upright " + text, 48, 96, [text, board, letters](Bitmap& picture) {
    PaintFramed(picture, board, letters);
    // Shows the first two characters, one above the other; any further text is left out.
    Letter(picture, Substring(text, 0, 1), {24, 29}, 32, 36, letters);
    Letter(picture, Substring(text, 1, 1), {24, 67}, 32, 36, letters);
  });
}

Rect SignSheet::Poster(const std::string& headline, const std::string& line, Color color) {
  return Place("poster " + headline, 256, 128, [headline, line, color](Bitmap& picture) {
    for (int y = 0; y < 128; ++y) {
      picture.SetRect(0, y, 256, 1, Shining(Lerp(color, color * 0.55f, y / 128.f), 0.8f));
      // The stripes slant, as they move one pixel to the left every two rows: the broad one goes
      // from 215 at the top to 152 at the foot.
      picture.SetRect(215 - y / 2, y, 26, 1, Shining(Lerp(color, kWhite, 0.25f), 0.8f));
      picture.SetRect(248 - y / 2, y, 8, 1, Shining(Lerp(color, kWhite, 0.25f), 0.8f));
    }
    Letter(picture, headline, {128, 48}, 50, 232, kWhite);
    Letter(picture, line, {128, 100}, 22, 232, Color::Hex(0xFFE9A8));
  });
}

}  // namespace carbox::content
