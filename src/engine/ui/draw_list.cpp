/*
 * Collects a frame's polygons into batches and draws them with one geometry. A frame runs `Clear`,
 * then `BeginPolygon` followed by its `AddCorner` calls for each polygon, then `Submit`. Batches
 * are drawn in the order they were opened, so the choice of batch decides what lies on top.
 */
#include "engine/ui/draw_list.h"

#include "engine/core/screen.h"

namespace carbox::ui {
namespace {

// Areas in pixels.
constexpr float kWorthMoving = 1'500;
constexpr float kWorthADrawCall = 60'000;

}  // namespace

DrawList::DrawList()
    : textured(gpu::Program::Load("interface", {"picture"})),
      untextured("interface", "#define PLAIN\n" + gpu::LoadShaderSource("interface")),
      geometry({{2, gpu::Attribute::Float, offsetof(Vertex, position)},
                {2, gpu::Attribute::Float, offsetof(Vertex, uv)},
                {4, gpu::Attribute::Byte, offsetof(Vertex, color)}},
               sizeof(Vertex)) {}

// Leaves one empty plain batch, which `BeginPolygon` relies on: it reads `batches.back()` and may
// add to `plainBatch` at once.
void DrawList::Clear() {
  vertices.clear();
  batches.assign(1, {});
  plainBatch = 0;
  drawnSincePlainBatch.clear();
}

// Joining the plain batch means being drawn before everything added since it was opened, so the
// polygon must not overlap any of that. Shrinking the bounds a little lets neighbours share an
// edge.
bool DrawList::CanJoinPlainBatch(const Rect& bounds) const {
  constexpr float kRounding = 0.01f;  // the cells of one shape touch
  const Rect inner{bounds.min + kRounding, bounds.max - kRounding};
  return std::all_of(drawnSincePlainBatch.begin(), drawnSincePlainBatch.end(),
                     [&](const Rect& drawn) { return drawn.Intersection(inner).IsEmpty(); });
}

void DrawList::BeginPolygon(const TexturePtr& texture, bool premultiplied, const Rect& bounds, bool plain) {
  polygonStart = static_cast<uint32_t>(vertices.size());
  // A polygon that isn't plain counts as 0 and keeps its place in the order. A plain one of 100 ×
  // 20 = 2,000 moves ahead if nothing is in the way, and otherwise is drawn with its texture; one
  // of 300 × 300 = 90,000 opens a new plain batch instead.
  const float area = plain ? bounds.Width() * bounds.Height() : 0;
  if (area >= kWorthMoving && CanJoinPlainBatch(bounds)) {
    polygonBatch = plainBatch;
  } else if (area >= kWorthADrawCall) {
    polygonBatch = plainBatch = batches.size();
    batches.emplace_back();
    // What came before lies under the new batch anyway and no longer stands in the way.
    drawnSincePlainBatch.clear();
  } else {
    if (batches.back().texture != texture) batches.push_back({texture, premultiplied});
    polygonBatch = batches.size() - 1;
    drawnSincePlainBatch.push_back(bounds);
  }
}

void DrawList::AddCorner(const Vertex& corner) {
  const auto index = static_cast<uint32_t>(vertices.size());
  vertices.push_back(corner);
  std::vector<uint32_t>& indices = batches[polygonBatch].indices;
  // A fan around the first corner, which is why polygons must be convex: four corners give 0 1 2
  // and 0 2 3.
  if (index >= polygonStart + 2) indices.insert(indices.end(), {polygonStart, index - 1, index});
}

void DrawList::Submit() {
  std::vector<uint32_t> indices;
  for (const Batch& batch : batches) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  if (indices.empty()) return;
  geometry.SetVertices(vertices);
  geometry.SetIndices(indices);
  textured.Set("screenSize", Screen::Size());
  untextured.Set("screenSize", Screen::Size());

  int first = 0;
  for (const Batch& batch : batches) {
    const int count = static_cast<int>(batch.indices.size());
    Texture* const textures[] = {batch.texture.get()};
    const DrawState state{.blend = batch.premultiplied ? BlendMode::Premultiplied : BlendMode::Alpha};
    gpu::Draw(batch.texture ? textured : untextured, geometry, first, count, state, textures);
    first += count;
  }
}

void DrawList::Rehearse(std::span<Texture* const> pictures) {
  // Three corners at one point: the rasteriser makes ready for the draw in full, then has no pixel to fill.
  geometry.SetVertices(std::vector<Vertex>(3, {Vec2(0), Vec2(0), {}}));
  geometry.SetIndices(std::array<uint32_t, 3>{0, 1, 2});
  const gpu::TargetScope screen(nullptr);
  for (const BlendMode blend : {BlendMode::Premultiplied, BlendMode::Alpha}) {
    gpu::Draw(untextured, geometry, 0, 3, {.blend = blend});
    for (Texture* picture : pictures) {
      Texture* const textures[] = {picture};
      gpu::Draw(textured, geometry, 0, 3, {.blend = blend}, textures);
    }
  }
}

}  // namespace carbox::ui
