#pragma once

#include "engine/render/renderer.h"

namespace carbox {

/// Flat strips through world points, for skid marks, trails and guide lines. When it is full, the oldest pieces go.
/// One ribbon holds any number of strips; each is continued through its own `Tip`.
class Ribbon : public Renderer {
 public:
  /// Where a strip has got to. A fresh one, `tip = {}`, starts a new strip.
  struct Tip {
    bool started = false;
    bool hasEdge = false;
    Vec3 position, halfWidth;
    Color color;
    float length = 0;
  };

  /// Without a material it shows its plain colours. u runs across a strip, and v along it in metres.
  explicit Ribbon(int maxSegments = 1024, MaterialPtr material = nullptr);

  /// Continues a strip to `position`, lying flat on a surface that faces `normal`.
  void Extend(Tip& tip, Vec3 position, Vec3 normal, float width, const Color& color);
  /// Replaces everything by one strip.
  void SetLine(std::span<const Vec3> points, float width, const Color& color, Vec3 normal = kUp);
  void Clear();
  int SegmentCount() const { return static_cast<int>(mesh.Data().positions.size() / 4); }

  Bounds WorldBounds() override { return mesh.LocalBounds(); }
  Shape Prepare(const View&, float) override { return {&mesh}; }

 private:
  int maxSegments;
  int next = 0;
  Mesh mesh;
};

}  // namespace carbox
