#pragma once

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"

namespace carbox {

/// The rubber that the scene's cars have left on the ground, as one mesh in which new marks replace the oldest.
class SkidMarks : public Component {
 public:
  /// A place along the track of one tyre.
  struct Tread {
    Vec3 point, normal;
    float width = 0;
    float darkness = 0;  ///< 0..1
    Vec3 across;         ///< filled in by Add, so that the next piece joins this one
  };

  /// The scene's, which is made when first asked for.
  static SkidMarks& Instance();
  void Add(const Tread& from, Tread& to);
  size_t Count() const { return mesh->Data().TriangleCount() / 2; }

  void Awake() override;

 private:
  MeshPtr mesh;
  size_t next = 0;
};

}  // namespace carbox
