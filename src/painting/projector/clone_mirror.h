#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// The plane in which decals are mirrored: that of its object's X and Y axes.
class CloneMirror : public Component {
 public:
  /// When set, the copy is moved across the plane but still projected the same way.
  bool flip = false;

  bool Flip() const { return flip; }
  void SetFlip(bool value) { flip = value; }

  /// Adds the reflection to a matrix for positions and to one for directions.
  void Transform(Mat4& posMatrix, Mat4& rotMatrix) const {
    const Quat rotation = Object().Rotation();
    const Mat4 reflection = Trs(kZero, rotation, {1, 1, -1}) * Trs(kZero, Inverse(rotation));
    posMatrix = Trs(Object().Position()) * reflection * Trs(-Object().Position()) * posMatrix;
    if (!flip) rotMatrix = reflection * rotMatrix;
  }
};

}  // namespace carbox
