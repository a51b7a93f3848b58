#pragma once

#include "engine/ui/graphic.h"

namespace carbox {

class Texture;

/// The lengths of a radar chart's spokes, normally 0..1.
struct PolygonImageEdge {
  std::vector<float> m_Weights;

  int EdgeCount() const { return static_cast<int>(m_Weights.size()); }
};

/// A filled radar chart that takes presses only inside itself. The first spoke points up; the rest follow
/// anticlockwise.
class PolygonImage : public ui::Graphic {
 public:
  std::shared_ptr<Texture> texture;
  PolygonImageEdge edgeWeights;

  /// The five ratings of a car, each 0..5: power, protection, load, braking and endurance.
  void onOnit(float dongli, float fanghu, float zaizhong, float zhidong, float xuhang);

  /// With fewer than three weights it is a plain rectangle.
  void Paint(ui::Painter& painter) override;
  bool Contains(Vec2 localPoint) const override;

  /// Edges count as inside; a triangle without area contains nothing.
  static bool IsInTriangle(Vec2 vertex1, Vec2 vertex2, Vec2 vertex3, Vec2 point);

 private:
  /// The end of a spoke; the index wraps.
  Vec2 Tip(int index) const;
};

}  // namespace carbox
