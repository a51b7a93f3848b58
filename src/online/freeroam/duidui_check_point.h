#pragma once

#include "engine/physics/contacts.h"

namespace carbox {

/// One numbered checkpoint of the bump-mode course; the checkpoints are siblings, numbered from 1 in their order.
class DuiDui_CheckPoint : public Component, public TriggerListener {
 public:
  float index = -1;  ///< -1 is not set

  float Index() const { return index; }
  void Start() override;
  /// The last checkpoint stamps the room with the time at which it was first reached.
  void Touch();
  /// A car that drives through touches it.
  void OnTriggerEnter(Collider& other) override;
};

/// The bump-mode car's parts, which do nothing yet.
class DuiDui_Car : public Component {};
class DuiDui_CarCtr : public Component {};

}  // namespace carbox
