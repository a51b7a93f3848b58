/*
 * Turns shapes, pictures and glyphs given in a graphic's local units into coloured, clipped
 * polygons in the draw list. `Paint` loads the placement and state of one graphic, then lets it
 * call back into the drawing methods. Each of these picks a texture and ends in `Emit`, which
 * applies the cuts, moves the corners to the screen, clips and shades them. `Emit` and `Shade`
 * read the current graphic and texture from members, so drawing works only during `Paint`, and the
 * texture has to be chosen before the corners are emitted.
 */
#include "engine/ui/painter.h"

#include "engine/render/texture.h"
#include "engine/ui/atlas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/stage.h"

namespace carbox::ui {
namespace {

bool IsPremultiplied(const Texture& texture) { return dynamic_cast<const RenderTexture*>(&texture) != nullptr; }

// `from` and `to` are shares of `whole`. `from` may be the larger, which gives a mirrored part:
// 0.8 to 0 of the range 0 to 0.5 runs from 0.4 down to 0.
Rect Part(const Rect& whole, Vec2 from, Vec2 to) {
  return {whole.min + whole.Size() * from, whole.min + whole.Size() * to};
}

}  // namespace

// Stored in local space, as `Emit` applies cuts before the transform. Normal (1, 0) at x = 5 gives
// offset 5 and keeps x >= 5. Cuts that are alive together all apply, and have to end in reverse
// order because the destructor drops the last one.
Painter::Cut::Cut(Painter& painter, Vec2 point, Vec2 normal) : painter(painter) {
  painter.cuts.push_back({normal, Dot(normal, point)});
}

void Painter::Paint(const Shown& shown) {
  current = &shown;
  const Mat4& matrix = shown.graphic->Object().LocalToWorld();
  // Draws the graphic towards the centre by the squeeze: with the centre at 100, an origin at 140
  // and a squeeze of 0.5 it lands on 120. A squeeze of 1 changes nothing.
  origin = LerpUnclamped(shown.squeezeCentre, Vec2(matrix[3]), shown.squeeze);
  xAxis = Vec2(matrix[0]) * shown.squeeze;
  yAxis = Vec2(matrix[1]) * shown.squeeze;
  // True when one unit is exactly `density` pixels along unturned axes. `Snap` depends on this,
  // since it computes the pixel from the origin and density alone.
  onPixelGrid = Distance(xAxis, Vec2(density, 0)) + Distance(yAxis, Vec2(0, density)) < 1e-4f;
  shown.graphic->Paint(*this);
}

// With origin 0 and density 2, the point 10.3 is pixel 20.6, goes to 21 and comes back as 10.5.
Vec2 Painter::Snap(Vec2 point) const {
  // The bias keeps points that lie on a half pixel from flickering between two.
  return onPixelGrid ? (glm::floor(origin + point * density + 0.51f) - origin) / density : point;
}

void Painter::Polygon(std::span<const Vertex> corners, const std::shared_ptr<Texture>& texture) {
  if (texture) {
    UseTexture(texture, IsPremultiplied(*texture));
    return Emit(corners);
  }
  // All corners share the white texel, so only their own colours show, and the shape can stay in
  // the atlas's batch.
  UseAtlas();
  std::vector<Vertex> plain(corners.begin(), corners.end());
  for (Vertex& corner : plain) corner.uv = atlas.WhiteUv();
  Emit(plain);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 along = Normalized(to - from), side(-along.y, along.x);
  // The sides fade over one pixel, half of it inside the stroke. At width 4 and density 1 the
  // solid core spans -1.5 to 1.5 and the fades reach 2.5, so half strength falls at 2, the true
  // edge. Below one pixel the core is empty and only the fades remain.
  const float pixel = 1 / density, core = std::max(width - pixel, 0.f) / 2;
  const Stops offsets{-core - pixel, -core, core, core + pixel};
  const Color colors[] = {color.WithAlpha(0), color, color, color.WithAlpha(0)};
  for (int i = 0; i < 3; ++i) {
    const Vec2 near = side * offsets[i], far = side * offsets[i + 1];
    const Vertex band[] = {
        {from + near, colors[i]}, {to + near, colors[i]}, {to + far, colors[i + 1]}, {from + far, colors[i + 1]}};
    Polygon(band);
  }
}

void Painter::Box(const Rect& area, float radius, const Gradient& colors) {
  if (radius > 0) return Rounded(area, radius, 0, 0, colors);
  UseAtlas();
  Rect snapped = Snap(area);
  if (!area.IsEmpty()) snapped.max = glm::max(snapped.max, snapped.min + 1 / density);  // a hairline stays visible
  Quad(snapped, {atlas.WhiteUv(), atlas.WhiteUv()}, colors, area);
}

// The check is needed because `Rounded` takes a border and shadow of 0 to mean a filled box; the
// same goes for `Shadow`.
void Painter::Outline(const Rect& area, float radius, float width, const Gradient& colors) {
  if (width > 0) Rounded(area, radius, width, 0, colors);
}

void Painter::Shadow(const Rect& area, float radius, float width, Color color) {
  if (width > 0 && color.a > 0) Rounded(area, radius, 0, width, {color, color});
}

// Nine cells from one corner tile, mirrored: the tile's innermost texels are the profile of the straight edges.
void Painter::Rounded(const Rect& area, float radius, float border, float shadow, const Gradient& colors) {
  const Rect box = Snap(area);
  // Half the shorter side, in pixels: the furthest that a corner can reach without meeting the
  // opposite one.
  const float half = std::min(box.Width(), box.Height()) * density / 2;
  if (half <= 0) return;
  // Rounds to whole pixels but keeps anything positive at 1 or more, so a thin border does not
  // vanish.
  const auto pixels = [&](float units) {
    return units > 0 ? std::max(static_cast<int>(std::lround(units * density)), 1) : 0;
  };
  // The small addition keeps a half of 9.9999 from being cut to 9. A huge radius ends at this
  // limit, which gives a pill. The shadow lies outside the box and needs no limit.
  const int limit = static_cast<int>(half + 0.01f);
  const CornerTile tile{std::min(pixels(radius), limit), std::min(pixels(border), limit), pixels(shadow)};
  const Rect uv = atlas.Corner(tile);
  UseAtlas();

  // One cell's extent on one axis, and the part of the tile that it shows. `depth` is in pixels into the box.
  struct Span {
    float low, high, from, to;
  };
  // Cell 0 is the low side, 2 the high side with the tile reversed, and 1 the stretch between.
  // With 4 pixels outside, a depth of 10 and a tile side of 16, `end` is 0.875. The middle holds
  // one coordinate, a texel further in, so stretching it does not change the profile.
  const auto span = [&](int axis, int cell, int depth) -> Span {
    const float outside = static_cast<float>(tile.Outside()) / density, inside = static_cast<float>(depth) / density;
    const auto side = static_cast<float>(tile.Side());
    const float end = static_cast<float>(tile.Outside() + depth) / side;
    if (cell == 0) return {box.min[axis] - outside, box.min[axis] + inside, 0, end};
    if (cell == 2) return {box.max[axis] - inside, box.max[axis] + outside, end, 0};
    return {box.min[axis] + inside, box.max[axis] - inside, end + 1 / side, end + 1 / side};
  };
  // Along its straight edges a border or shadow is much thinner than its corners, and the rest is not worth filling.
  const bool hollow = tile.border > 0 || tile.shadow > 0;
  // With a border of 2 and an inside of 12, the straight edges are filled 3 pixels deep instead of
  // 12.
  const int edgeDepth = hollow ? std::min(tile.border + 1, tile.Inside()) : tile.Inside();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (hollow && row == 1 && column == 1) continue;
      // The reduced depth applies only across a straight edge: to x for the left and right cells,
      // to y for the top and bottom ones. Corners keep the full depth.
      const Span x = span(0, column, row == 1 && column != 1 ? edgeDepth : tile.Inside());
      const Span y = span(1, row, column == 1 && row != 1 ? edgeDepth : tile.Inside());
      Quad({{x.low, y.low}, {x.high, y.high}}, Part(uv, {x.from, y.from}, {x.to, y.to}), colors, box);
    }
  }
}

// A picture of 100 × 50 in an area of 200 × 200 has ratios 2 and 4. Contain scales by 2 and
// centres 200 × 100; Cover scales by 4 and crops a quarter off the left and right. Any other fit
// stretches the whole picture over the area. A natural size of zero draws nothing and would
// otherwise be divided by.
void Painter::Picture(const Rect& area, const Sprite& sprite, Fit fit, const Gradient& colors) {
  const Vec2 natural = NaturalSize(sprite);
  if (area.IsEmpty() || natural.x <= 0 || natural.y <= 0) return;
  const Vec2 ratio = area.Size() / natural;
  const float scale = fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  const Vec2 size = glm::round(natural * scale * density) / density;
  const Rect uv = UseSprite(sprite, size);
  if (fit == Fit::Contain) return Quad(Rect::FromSize(Snap(area.Center() - size / 2.f), size), uv, colors, area);
  const Vec2 cropped = fit == Fit::Cover ? (1.f - ratio / scale) / 2.f : Vec2(0);
  Quad(Snap(area), Part(uv, cropped, 1.f - cropped), colors, area);
}

void Painter::SlicedPicture(const Rect& area, const Sprite& sprite, float slice, const Gradient& colors) {
  const Vec2 natural = NaturalSize(sprite);
  if (area.IsEmpty() || natural.x <= 0 || natural.y <= 0) return;
  const Rect uv = UseSprite(sprite, natural), box = Snap(area);
  // A slice of 20 on a picture 100 wide is a share of 0.2; in a box 300 wide the cells meet at 20
  // and 280. In a box only 30 wide the margin drops to 15, so the corners shrink but still show
  // their full share, and the middle is empty.
  const Vec2 margin = glm::min(Vec2(slice), box.Size() / 2.f), share = slice / natural;
  const Vec2 places[] = {box.min, Snap(box.min + margin), Snap(box.max - margin), box.max};
  const Vec2 shares[] = {Vec2(0), share, 1.f - share, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      Quad({{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
           Part(uv, {shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}), colors, box);
    }
  }
}

// The glyph's box is in pixels and is divided back into units. Only the pen is snapped, so the
// glyph keeps its size. Slant moves a corner sideways by its height over a line set by
// `kBaselineDrop`: at 0.2, ten units above it shift by 2.
void Painter::Glyph(Vec2 pen, char32_t character, FontWeight weight, float size, Color color, float slant, bool halo) {
  const Atlas::Glyph& glyph = atlas.GlyphOf(character, weight, size * density, halo);
  if (glyph.box.IsEmpty()) return;
  UseAtlas();
  pen = Snap(pen);
  const Vec2 low = glyph.box.min / density, high = glyph.box.max / density;
  const auto corner = [&](float x, float y, Vec2 uv) {
    return Vertex{pen + Vec2(x + (y - size * Font::kBaselineDrop) * slant, y), color, uv};
  };
  const Rect& uv = glyph.uv;
  const Vertex corners[] = {corner(low.x, low.y, uv.min), corner(high.x, low.y, {uv.max.x, uv.min.y}),
                            corner(high.x, high.y, uv.max), corner(low.x, high.y, {uv.min.x, uv.max.y})};
  Emit(corners);
}

// Colours come from each corner's place in `span`, not in `area`, so the gradient runs unbroken
// across the cells of one shape. A vertical one starts at the largest y. Slivers, such as the
// middle of a box that is all corners, are dropped.
void Painter::Quad(const Rect& area, const Rect& uv, const Gradient& colors, const Rect& span) {
  if (area.Width() < 1e-3f || area.Height() < 1e-3f) return;
  const auto corner = [&](Vec2 point, Vec2 at) {
    const float t =
        colors.horizontal ? InverseLerp(span.min.x, span.max.x, point.x) : InverseLerp(span.max.y, span.min.y, point.y);
    return Vertex{point, Lerp(colors.from, colors.to, t), at};
  };
  const Vertex corners[] = {corner(area.min, uv.min), corner({area.max.x, area.min.y}, {uv.max.x, uv.min.y}),
                            corner(area.max, uv.max), corner({area.min.x, area.max.y}, {uv.min.x, uv.max.y})};
  Emit(corners, uv.min == uv.max);
}

void Painter::UseTexture(const std::shared_ptr<Texture>& next, bool isPremultiplied) {
  currentTexture = next;
  premultiplied = isPremultiplied;
}

void Painter::UseAtlas() { UseTexture(atlas.GetTexture(), true); }

// The UV size is taken without its sign, so a flipped sprite still has a positive size. Without a
// texture the result is zero, which callers take as nothing to draw.
Vec2 Painter::NaturalSize(const Sprite& sprite) {
  if (sprite.Path().ends_with(".svg")) return atlas.SvgSize(sprite.Path());
  const auto texture = sprite.GetTexture();
  return texture ? Vec2(texture->Width(), texture->Height()) * glm::abs(sprite.Uv().Size()) : Vec2(0);
}

// `size` matters only for a vector picture, which the atlas makes at that many units times the
// density.
Rect Painter::UseSprite(const Sprite& sprite, Vec2 size) {
  if (const auto texture = sprite.GetTexture()) {
    UseTexture(texture, IsPremultiplied(*texture));
    return sprite.Uv();
  }
  const Atlas::Picture& picture = atlas.Svg(sprite.Path(), size * density);
  UseTexture(picture.texture, true);
  return picture.uv;
}

// If the cuts leave no corners, the bounds stay inside out and the polygon is dropped as not
// visible. One that lies wholly inside the clip rectangle skips the four edge clips.
void Painter::Emit(std::span<const Vertex> corners, bool plain) {
  working.assign(corners.begin(), corners.end());
  for (const HalfPlane& cut : cuts) ClipWorking(cut);

  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (Vertex& corner : working) {
    corner.position = origin + xAxis * corner.position.x + yAxis * corner.position.y;
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  const Rect& clip = current->clip;
  const Rect visible = bounds.Intersection(clip);
  if (visible.IsEmpty()) return;
  if (visible != bounds) {
    // Upper limits are negated to fit the same test: x <= 800 becomes normal (-1, 0) with offset
    // -800.
    for (const HalfPlane& edge : {HalfPlane{{1, 0}, clip.min.x}, HalfPlane{{0, 1}, clip.min.y},
                                  HalfPlane{{-1, 0}, -clip.max.x}, HalfPlane{{0, -1}, -clip.max.y}})
      ClipWorking(edge);
  }

  list.BeginPolygon(currentTexture, premultiplied, visible, plain);
  for (const Vertex& corner : working) list.AddCorner({corner.position, corner.uv, Pixel::From(Shade(corner.color))});
}

// Walks the edges, keeps the corners on the inner side and adds one wherever an edge crosses the
// plane. From x = 2 to x = 10 against x >= 4 the depths are -2 and 6, so t is 0.25 and the new
// corner is at 4, with colour and UV blended alike. The depths differ in sign there, so the
// division is never by zero.
void Painter::ClipWorking(const HalfPlane& plane) {
  spare.clear();
  for (size_t i = 0; i < working.size(); ++i) {
    const Vertex &a = working[i], &b = working[(i + 1) % working.size()];
    const float depthA = Dot(plane.normal, a.position) - plane.offset;
    const float depthB = Dot(plane.normal, b.position) - plane.offset;
    if (depthA >= 0) spare.push_back(a);
    if ((depthA >= 0) == (depthB >= 0)) continue;
    const float t = depthA / (depthA - depthB);
    spare.push_back({Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)});
  }
  working.swap(spare);
}

// Greying comes first, then the lift towards white or, if negative, black, and the graphic's alpha
// last. A lift of 0.5 raises an alpha of 0.1 to 0.37, while a fully clear colour stays clear. The
// colour is multiplied by alpha only when the current texture is premultiplied, to match its
// texels.
Color Painter::Shade(Color color) const {
  if (current->disabled) color = Lerp(color, Color::Gray((color.r + color.g + color.b) / 3, color.a), 0.85f);
  const float lift = current->lift;
  if (lift != 0) color = Lerp(color, Color::Gray(lift > 0 ? 1 : 0, color.a), std::abs(lift));
  float alpha = Clamp01(color.a);
  if (lift > 0 && alpha > 0) alpha = Lerp(alpha, 1, lift * 0.6f);  // faint glass lights up too
  alpha *= current->alpha;
  return (premultiplied ? color * alpha : color).WithAlpha(alpha);
}

}  // namespace carbox::ui
