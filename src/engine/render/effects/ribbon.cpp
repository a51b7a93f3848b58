/*
 * Builds strips from quads in one mesh that serves as a ring: once `maxSegments` are held, each
 * new quad overwrites the oldest. A strip's progress lives in the caller's `Tip`, so several can
 * grow in turn.
 */
#include "engine/render/effects/ribbon.h"

namespace carbox {

Ribbon::Ribbon(int maxSegments, MaterialPtr material) : maxSegments(std::max(maxSegments, 1)) {
  if (!material) {
    material = Material::Transparent();
    material->state.depthBias = 2;
  }
  SetMaterial(std::move(material));
  sortingOrder = -2;
  castShadows = false;
}

void Ribbon::Extend(Tip& tip, Vec3 position, Vec3 normal, float width, const Color& color) {
  if (!tip.started) {
    tip = {.started = true, .position = position, .color = color};
    return;
  }
  const Vec3 halfWidth = Normalized(Cross(normal, position - tip.position)) * (width / 2);
  // A step without length has no sideways direction. The tip stays where it was, and the next step
  // starts from there.
  if (halfWidth == kZero) return;
  const Tip from = tip;
  tip = {true, true, position, halfWidth, color, from.length + Distance(from.position, position)};

  MeshData& data = mesh.Edit();
  // Until the ring is full, `next` equals the count and a blank quad is added to be filled in
  // below.
  if (next == SegmentCount()) AppendSprite(data, kZero, kZero, kZero, color);
  const auto setCorner = [&](int corner, const Tip& end, float side) {
    const size_t vertex = 4 * next + corner;
    // Starting from the last piece's edge leaves no gap at bends.
    data.positions[vertex] = end.position + (end.hasEdge ? end.halfWidth : halfWidth) * side;
    data.uvs[vertex] = {side / 2 + 0.5f, end.length};
    data.colors[vertex] = end.color;
  };
  setCorner(0, from, -1);
  setCorner(1, tip, -1);
  setCorner(2, tip, 1);
  setCorner(3, from, 1);
  next = (next + 1) % maxSegments;
}

void Ribbon::SetLine(std::span<const Vec3> points, float width, const Color& color, Vec3 normal) {
  Clear();
  Tip tip;
  for (Vec3 point : points) Extend(tip, point, normal, width, color);
}

void Ribbon::Clear() {
  mesh.Edit() = {};
  next = 0;
}

}  // namespace carbox
