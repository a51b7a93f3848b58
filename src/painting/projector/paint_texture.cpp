/*
 * Keeps a paint texture in step with the list of stamps it should show. Wiping and adding change
 * only the wanted list; TakeRepaints compares that with the painted one and returns the least it
 * can say in tiles: new stamps on top, or blocks to restore and redraw. Stamps are compared by
 * pointer, so the saving depends on Recall handing back the earlier stamp for an equal request.
 */
#include "painting/projector/paint_texture.h"

#include <algorithm>

namespace carbox {
namespace {

/// Less than a texel of a car's paint, in metres.
constexpr float kStillness = 0.001f;

bool IsBlank(const Texture& texture) { return dynamic_cast<const BlankTexture*>(&texture); }

bool Has(const std::vector<StampPtr>& stamps, const StampPtr& stamp) { return std::ranges::count(stamps, stamp) > 0; }

/// Where two lists of stamps give different pictures: under those that only one has, and those that changed order.
TileSet Difference(std::vector<StampPtr> a, std::vector<StampPtr> b) {
  TileSet tiles;
  const auto dropUnshared = [&](std::vector<StampPtr>& stamps, const std::vector<StampPtr>& others) {
    std::erase_if(stamps, [&](const StampPtr& stamp) {
      if (!Has(others, stamp)) tiles.Include(stamp->tiles);
      return !Has(others, stamp);
    });
  };
  dropUnshared(a, b);
  dropUnshared(b, a);
  // Both lists now hold the same stamps, once each, so they are equally long. A B C against A C B
  // differs in the last two places, which adds the tiles of B and C; A B C against A C has already
  // added B's and finds nothing more.
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) tiles.Include(a[i]->tiles);
  }
  return tiles;
}

}  // namespace

bool Stamp::Surface::operator==(const Surface& other) const {
  // The last column is the position; the others are the axes, where a difference of 0.001 shifts a
  // point 1 m from the origin by about a millimetre.
  for (int column = 0; column < 4; ++column) {
    if (Distance(toWorld[column], other.toWorld[column]) > kStillness) return false;
  }
  return renderer == other.renderer && meshVersion == other.meshVersion;
}

PaintTexture::PaintTexture(const RenderTextureDescriptor& descriptor, TexturePtr source)
    : RenderTexture(descriptor), background(IsBlank(*source) ? nullptr : std::move(source)) {
  name = "TotalRen";
  if (background) CopyFrom(*background);
}

bool PaintTexture::Suits(const RenderTextureDescriptor& descriptor, const Texture& otherBackground) const {
  // A background has to be the very same object, whereas any blank one matches a transparent
  // background.
  const bool sameBackground = background ? background.get() == &otherBackground : IsBlank(otherBackground);
  return sameBackground && width == descriptor.width && height == descriptor.height;
}

StampPtr PaintTexture::Recall(const CommandContainer& request, const std::vector<Stamp::Surface>& surfaces) const {
  // A duplicated layer gets a stamp of its own, so that none is listed twice.
  const auto found = std::ranges::find_if(painted, [&](const StampPtr& stamp) {
    return stamp->request == request && stamp->surfaces == surfaces && !Has(wanted, stamp);
  });
  return found == painted.end() ? nullptr : *found;
}

std::vector<PaintTexture::Repaint> PaintTexture::TakeRepaints() {
  std::vector<Repaint> repaints;
  // When the painted list is the start of the wanted one, nothing needs restoring: A B against A B
  // C yields C alone, and two equal lists yield a repaint without stamps.
  if (const auto [gone, added] = std::ranges::mismatch(painted, wanted); gone == painted.end()) {
    repaints.push_back({std::nullopt, {added, wanted.end()}});
  } else {
    for (const TileSet::Block& block : Difference(painted, wanted).Blocks()) {
      const glm::ivec2 low(block.uvArea.min * Vec2(width, height)), high(block.uvArea.max * Vec2(width, height));
      Repaint& repaint = repaints.emplace_back(Repaint{PixelRect{low.x, low.y, high.x - low.x, high.y - low.y}, {}});
      // Unchanged stamps are included too, in their wanted order, since restoring the background
      // erases them from this block as well.
      std::ranges::copy_if(wanted, std::back_inserter(repaint.stamps),
                           [&](const StampPtr& stamp) { return stamp->tiles.Intersects(block.tiles); });
    }
  }
  painted = wanted;
  return repaints;
}

void PaintTexture::RestoreBackground(const PixelRect& area) {
  static BlankTexture transparent(1, 1);
  CopyFrom(background ? *background : transparent, area);
}

}  // namespace carbox
