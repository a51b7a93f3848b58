/*
 * Uploads geometry, draws it and clears targets, all through the one shared `Context`. Buffers
 * come into being on the first bind, and again once a new context has made the old handles read as
 * empty. `Draw` settles its textures first, then state, program and geometry, and last counts what
 * it sent. `TargetScope` touches no GL: it swaps the context's target and viewport, which the next
 * `Prepare` applies.
 */
#include <array>

#include "engine/render/gpu/context.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/texture.h"

namespace carbox::gpu {
namespace {

GLenum ToGl(Geometry::Usage usage) { return usage == Geometry::Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW; }

}  // namespace

Geometry::Geometry(std::vector<Attribute> layout, size_t stride, Usage usage)
    : layout(std::move(layout)), stride(stride), usage(usage) {}

// The vertex array remembers the attribute pointers and the index buffer, so it is bound before
// them here, and later calls need only rebind it. New buffers hold no data until something is set.
void Geometry::Bind() {
  if (vertexArray) return glBindVertexArray(vertexArray.Name());
  vertexArray = Handle(Handle::Kind::VertexArray);
  vertexBuffer = Handle(Handle::Kind::Buffer);
  indexBuffer = Handle(Handle::Kind::Buffer);
  glBindVertexArray(vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  for (GLuint location = 0; const Attribute& attribute : layout) {
    const bool bytes = attribute.type == Attribute::Byte;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::SetVertexBytes(const void* bytes, size_t size) {
  Bind();
  // The array buffer is not part of the vertex array's state, so it needs a bind of its own; the
  // index buffer came back with `Bind`.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), bytes, ToGl(usage));
}

void Geometry::SetIndices(std::span<const uint32_t> indices) {
  Bind();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), ToGl(usage));
}

void Draw(Program& program, Geometry& geometry, int firstIndex, int indexCount, const DrawState& state,
          std::span<Texture* const> textures) {
  if (indexCount <= 0) return;
  // Resolving may draw (a picture that is rendered on first sight), so it comes before anything is bound.
  std::array<GLuint, 8> names{};
  // A ninth texture makes `at` throw. A null one leaves 0, and its unit is skipped below.
  for (size_t unit = 0; unit < textures.size(); ++unit) names.at(unit) = textures[unit] ? textures[unit]->Resolve() : 0;

  Context& context = Context::Get();
  context.Prepare(state);
  for (size_t unit = 0; unit < textures.size(); ++unit) {
    if (names[unit]) context.BindTexture(static_cast<int>(unit), names[unit]);
  }
  program.Use();
  geometry.Bind();
  // The offset is in bytes: a `firstIndex` of 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  context.stats.triangles += indexCount / 3;
  ++context.stats.drawCalls;
  context.CountTriangles(indexCount / 3);
}

void DrawFullView(Program& program, const DrawState& state, std::span<Texture* const> textures) {
  static Geometry& triangle = *new Geometry({{2, Attribute::Float, 0}}, sizeof(Vec2), Geometry::Usage::Static);
  if (!triangle.Uploaded()) {
    // The long edge runs through (1, 1), so the triangle covers the whole clip square from -1 to 1
    // with no seam inside it.
    triangle.SetVertices(std::vector<Vec2>{{-1, -1}, {-1, 3}, {3, -1}});
    triangle.SetIndices(std::array<uint32_t, 3>{0, 1, 2});
  }
  Draw(program, triangle, 0, 3, state, textures);
}

void Clear(std::optional<Color> color, bool depth) {
  Context& context = Context::Get();
  // `glClear` ignores the viewport but obeys the scissor and the depth mask, hence both are set
  // here.
  context.Prepare({.depthWrite = true, .scissor = context.viewport});
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

TargetScope::TargetScope(RenderTexture* target, std::optional<PixelRect> viewport)
    : outerTarget(std::exchange(Context::Get().target, target)),
      outerViewport(std::exchange(Context::Get().viewport, viewport)) {}

TargetScope::~TargetScope() {
  Context::Get().target = outerTarget;
  Context::Get().viewport = outerViewport;
}

}  // namespace carbox::gpu
