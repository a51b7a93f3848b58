/*
 * Projects world x and z onto the widget by way of WorldView, the part of the world on show.
 * Picture, icons and arrow share that view and so stay aligned. LateUpdate records the target's
 * position and heading before it places the markers; Paint draws from the record. ToggleSize
 * changes both the rectangle and the way the view is chosen.
 */
#include "engine/ui/mini_map.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"

namespace carbox::ui {

Rect MiniMap::WorldView() const {
  if (fullScreen) {
    // A full-screen map may be larger than the screen: it slides so that the followed thing stays in the part that
    // shows, without leaving the edges of the picture.
    const Rect area = Transform().ScreenRect();
    const Rect shown = area.Intersection({Vec2(0), Screen::Size()});
    const Vec2 span = worldMax - worldMin, size = area.max - area.min;
    // Also keeps the divisions below from meeting a size of zero; the whole world is the answer
    // then.
    if (size.x <= 0 || size.y <= 0 || shown.max.x <= shown.min.x || shown.max.y <= shown.min.y)
      return {worldMin, worldMax};
    // A map 2000 wide, centred on a screen 1000 wide, shows the shares 0.25 to 0.75.
    const Vec2 from = (shown.min - area.min) / size, to = (shown.max - area.min) / size;  // shares of the map
    const Vec2 target = (Vec2(lastTarget.x, lastTarget.z) - worldMin) / span;
    // Brings the target to the middle of the visible part, within the picture. In that example a
    // target at 0.9 asks for 0.4 but gets 0.25, so 0.5 to 1 shows. A map wholly on screen has no
    // play and never shifts.
    const Vec2 shift = glm::clamp(target - (from + to) / 2.f, -from, Vec2(1) - to);
    return {worldMin + shift * span, worldMax + shift * span};
  }
  const Vec2 centre{lastTarget.x, lastTarget.z};
  return {centre - Vec2(viewSize / 2), centre + Vec2(viewSize / 2)};
}

// Points outside the view land outside the rectangle, which LateUpdate relies on to hide icons. In
// a view from 200 to 300, x = 225 is a share of 0.25, or -50 in a rectangle from -100 to 100.
Vec2 MiniMap::MapPoint(Vec3 world) const {
  const Rect view = WorldView();
  const Rect area = Transform().LocalRect();
  const Vec2 share = (Vec2(world.x, world.z) - view.min) / (view.max - view.min);
  return area.min + share * (area.max - area.min);
}

void MiniMap::ToggleSize() {
  RectTransform& rect = Transform();
  if (!fullScreen) {
    // Has to be read before the setters below overwrite it.
    small = {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(), rect.Size()};
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(fullScreenMapSize);
    rect.SetAnchoredPosition({fullScreenMapPosition.x, fullScreenMapPosition.y});
  } else {
    rect.SetAnchors(small.anchorMin, small.anchorMax);
    rect.SetPivot(small.pivot);
    rect.SetSizeDelta(small.size);
    rect.SetAnchoredPosition(small.position);
  }
  fullScreen = !fullScreen;
}

// LateUpdate sets the marker's position, size and active state itself, so a caller's own changes
// to these do not last. Changes to its image do.
GameObject& MiniMap::AddIcon(GameObject& thing, Sprite sprite, Color color, float size) {
  GameObject& marker = Object().AddChild("MapIcon");
  RectTransform& rect = RectOf(marker);
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetPivot(Vec2(0.5f));
  rect.SetSizeDelta(Vec2(size));
  auto& image = marker.Add<Image>();
  image.sprite = sprite;
  image.color = color;
  // The sprite is moved only now, after the image has taken its copy.
  icons.push_back({thing, std::move(sprite), color, size, marker});
  return marker;
}

void MiniMap::LateUpdate() {
  if (GameObject* followed = target.Get()) {
    lastTarget = followed->Position();
    const Vec3 forward = followed->Forward();
    // Heading 0 points along +z and a quarter turn along +x. Looking straight up or down gives no
    // direction, so the last heading stays.
    if (forward.x != 0 || forward.z != 0) heading = std::atan2(forward.x, forward.z);
  }
  const Rect area = Transform().LocalRect();
  const Vec2 middle = (area.min + area.max) / 2.f;
  // An entry ends with its thing or its marker, whichever goes first. This runs before the loop
  // below, which dereferences both.
  std::erase_if(icons, [](const Icon& icon) {
    if (icon.target && icon.marker) return false;
    if (icon.marker) Destroy(*icon.marker);
    return true;
  });
  for (const Icon& icon : icons) {
    const Vec2 at = MapPoint(icon.target->Position());
    const bool inside = at.x >= area.min.x && at.x <= area.max.x && at.y >= area.min.y && at.y <= area.max.y;
    if (icon.marker->ActiveSelf() != inside) icon.marker->SetActive(inside);
    if (!inside) continue;
    RectTransform& rect = RectOf(*icon.marker);
    // Markers are anchored to the centre, while MapPoint counts from the rectangle's own origin:
    // in a rectangle from 0 to 200, a point at 150 becomes 50.
    rect.SetAnchoredPosition(at - middle);
    rect.SetSizeDelta(Vec2(icon.size * iconSizeMultiplier));
  }
}

void MiniMap::Paint(Painter& painter) {
  const Rect area = Transform().LocalRect();
  const Rect view = WorldView();
  if (picture) {
    const Vec2 span = worldMax - worldMin;
    // Near the edge of the world the small map's view reaches past it, and these shares then leave
    // the range 0 to 1.
    const Rect uv{(view.min - worldMin) / span, (view.max - worldMin) / span};
    // The picture's first row is the north edge of the map; textures count their rows from the bottom, as the
    // interface counts upwards.
    const Painter::Vertex corners[] = {
        {{area.min.x, area.min.y}, kWhite, {uv.min.x, uv.min.y}},
        {{area.max.x, area.min.y}, kWhite, {uv.max.x, uv.min.y}},
        {{area.max.x, area.max.y}, kWhite, {uv.max.x, uv.max.y}},
        {{area.min.x, area.max.y}, kWhite, {uv.min.x, uv.max.y}},
    };
    painter.Polygon(corners, picture);
  } else {
    painter.Box(area, 0, Gradient{Color::Gray(0.2f), Color::Gray(0.2f)});
  }
  painter.Outline(area, 18, 4, Gradient{frameColor, frameColor});
  if (!target) return;
  // The followed thing, as an arrow along its heading.
  const Vec2 at = MapPoint(lastTarget);
  const float size = 16 * iconSizeMultiplier;
  // `side` is `ahead` turned clockwise: for heading 0 they are (1, 0) and (0, 1).
  const Vec2 ahead{std::sin(heading), std::cos(heading)}, side{ahead.y, -ahead.x};
  const Color arrow = Color::Hex(0xFFB020);
  // The notch in the arrow's tail makes its outline concave, so it is drawn as two triangles that
  // share the line from point to notch.
  const Painter::Vertex tip[] = {{at + ahead * size, arrow, {}},
                                 {at - ahead * (size * 0.6f) + side * (size * 0.7f), arrow, {}},
                                 {at - ahead * (size * 0.25f), arrow, {}}};
  const Painter::Vertex tail[] = {{at + ahead * size, arrow, {}},
                                  {at - ahead * (size * 0.25f), arrow, {}},
                                  {at - ahead * (size * 0.6f) - side * (size * 0.7f), arrow, {}}};
  painter.Polygon(tip);
  painter.Polygon(tail);
}

}  // namespace carbox::ui
