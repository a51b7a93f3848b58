#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Seats the crash-test dummies in a car, and passes its impacts and repairs on to them.
class RagdollCreater : public Component {
 public:
  void HitRagdoll(float /*force*/) {}  // TODO: shake the dummies when the impact is hard enough.
  void FixRagdoll() {}                 // TODO: put every dummy back in its seat.
};

}  // namespace carbox
