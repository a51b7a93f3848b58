#pragma once

// The thin layer over OpenGL ES that the scene renderer and the interface draw with. A draw names everything that it
// needs, so no caller depends on what another left behind.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/gpu/handle.h"

namespace carbox {
class Texture;
class RenderTexture;
}  // namespace carbox

namespace carbox::gpu {

/// The text of assets/shaders/NAME.glsl with its `#include "file"` lines expanded.
std::string LoadShaderSource(std::string_view name);

/// A vertex and a fragment shader from one GLSL ES 3.00 source, compiled on first use. The source has no version or
/// precision lines, and sees VERTEX or FRAGMENT, and VARYING as `out` or `in`.
class Program {
 public:
  /// `samplers` are bound, in order, to the textures of a draw. `name` is for error messages.
  Program(std::string name, std::string source, std::vector<std::string> samplers = {});
  /// From assets/shaders/NAME.glsl.
  static Program Load(const std::string& name, std::vector<std::string> samplers = {}) {
    return Program(name, LoadShaderSource(name), std::move(samplers));
  }

  /// -1 for a uniform that the program does not use; setting that does nothing.
  int Location(std::string_view uniform);
  template <class T>
  void Set(std::string_view uniform, const T& value) {
    Set(Location(uniform), value);
  }
  void Set(int location, float value);
  void Set(int location, const Vec2& value);
  void Set(int location, const Vec4& value);
  void Set(int location, const Color& value) { Set(location, Vec4(value.r, value.g, value.b, value.a)); }
  void Set(int location, std::span<const Vec4> values);
  void Set(int location, const glm::mat3& value);
  void Set(int location, const Mat4& value);

  void Use();

 private:
  void Compile();

  std::string name;
  std::string source;
  std::vector<std::string> samplers;
  std::vector<std::pair<std::string, int>> locations;
  Handle handle;
};

/// One input of a vertex shader; its place in the layout is its `location`.
struct Attribute {
  enum Type { Float, Byte };  ///< bytes read as 0..1
  int components;
  Type type;
  size_t offset;
};

/// Vertices and their triangles on the GPU.
class Geometry {
 public:
  enum class Usage { Static, Streamed };

  Geometry(std::vector<Attribute> layout, size_t stride, Usage usage = Usage::Streamed);

  template <class Vertex>
  void SetVertices(const std::vector<Vertex>& vertices) {
    SetVertexBytes(vertices.data(), vertices.size() * sizeof(Vertex));
  }
  void SetIndices(std::span<const uint32_t> indices);
  /// False until something is set, and again when the context has been replaced.
  bool Uploaded() const { return static_cast<bool>(vertexArray); }
  void Bind();

 private:
  void SetVertexBytes(const void* bytes, size_t size);

  std::vector<Attribute> layout;
  size_t stride;
  Usage usage;
  Handle vertexArray, vertexBuffer, indexBuffer;
};

/// Draws `indexCount / 3` triangles into the current target. A texture may be null where the program does not read it.
void Draw(Program& program, Geometry& geometry, int firstIndex, int indexCount, const DrawState& state,
          std::span<Texture* const> textures = {});
/// Draws one triangle that covers the viewport; attribute 0 is its clip-space position.
void DrawFullView(Program& program, const DrawState& state, std::span<Texture* const> textures = {});

/// Clears the current viewport's colour, depth or both.
void Clear(std::optional<Color> color, bool depth);

/// Sends draws into a render texture, or to the screen for null, until it goes out of scope. Outside every scope they
/// go to the whole screen.
class TargetScope {
 public:
  explicit TargetScope(RenderTexture* target, std::optional<PixelRect> viewport = {});
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;
  ~TargetScope();

 private:
  RenderTexture* outerTarget;
  std::optional<PixelRect> outerViewport;
};

}  // namespace carbox::gpu
