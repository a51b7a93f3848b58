#pragma once

#include <span>

#include "engine/render/font.h"
#include "engine/ui/image.h"

namespace carbox::ui {

class Atlas;
class DrawList;
struct Shown;

/// What a graphic draws with, in its own local space. Shapes, icons and glyphs are all made at the size of the screen's
/// pixels in one atlas, and clipping is done here, so that a whole page is one or two batches.
class Painter {
 public:
  struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
  };

  /// While it lives, only what lies on the side of `point` that `normal` points to is drawn.
  class Cut {
   public:
    Cut(Painter& painter, Vec2 point, Vec2 normal);
    Cut(const Cut&) = delete;
    ~Cut() { painter.cuts.pop_back(); }

   private:
    Painter& painter;
  };

  Painter(DrawList& list, Atlas& atlas, float pixelsPerUnit) : list(list), atlas(atlas), density(pixelsPerUnit) {}
  void Paint(const Shown& shown);

  /// A convex polygon; without a texture its UVs do not matter.
  void Polygon(std::span<const Vertex> corners, const std::shared_ptr<Texture>& texture = {});
  /// A straight stroke with smooth sides.
  void Line(Vec2 from, Vec2 to, float width, Color color);
  void Box(const Rect& area, float radius, const Gradient& colors);
  void Outline(const Rect& area, float radius, float width, const Gradient& colors);
  /// Only outside `area`, so that it does not darken a translucent panel.
  void Shadow(const Rect& area, float radius, float width, Color color);
  void Picture(const Rect& area, const Sprite& sprite, Fit fit, const Gradient& colors);
  void SlicedPicture(const Rect& area, const Sprite& sprite, float slice, const Gradient& colors);
  void Glyph(Vec2 pen, char32_t character, FontWeight weight, float size, Color color, float slant, bool halo);

 private:
  /// Keeps the points p with Dot(normal, p) >= offset.
  struct HalfPlane {
    Vec2 normal;
    float offset;
  };
  using Stops = std::array<float, 4>;

  /// Moves a point to the nearest pixel corner, unless the graphic is turned or scaled.
  Vec2 Snap(Vec2 point) const;
  Rect Snap(const Rect& area) const { return {Snap(area.min), Snap(area.max)}; }
  void Rounded(const Rect& area, float radius, float border, float shadow, const Gradient& colors);
  /// `span` is the rectangle that the gradient runs over.
  void Quad(const Rect& area, const Rect& uv, const Gradient& colors, const Rect& span);
  void UseTexture(const std::shared_ptr<Texture>& next, bool isPremultiplied);
  void UseAtlas();
  /// Makes a sprite's texture current, and gives its UVs.
  Rect UseSprite(const Sprite& sprite, Vec2 size);
  Vec2 NaturalSize(const Sprite& sprite);
  /// `plain` says that the texture is white all over the polygon.
  void Emit(std::span<const Vertex> corners, bool plain = false);
  void ClipWorking(const HalfPlane& plane);
  Color Shade(Color color) const;

  DrawList& list;
  Atlas& atlas;
  float density;

  const Shown* current = nullptr;
  Vec2 origin, xAxis, yAxis;
  bool onPixelGrid = false;
  std::shared_ptr<Texture> currentTexture;
  bool premultiplied = true;
  std::vector<HalfPlane> cuts;
  std::vector<Vertex> working, spare;
};

}  // namespace carbox::ui
