#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// Keeps its object across scene loads.
class DontDestroy : public Component {
 public:
  void Awake() override { KeepAcrossScenes(Object()); }
};

/// Destroys its object when another of the same name has started earlier in this run, even one that is gone by now.
class RemoveIfExist : public Component {
 public:
  void Start() override;
};

}  // namespace carbox
