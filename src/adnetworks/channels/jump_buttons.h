#pragma once

#include "engine/core/resources.h"

namespace carbox {

/// A hidden place in a screen for a channel's "more games" or forum button.
class SDKJumpButtonManager : public Component {
 public:
  Prefab Oppo, Vivo;

  void CreateButton(const Prefab& button);

  void Awake() override { Object().SetActive(false); }
  /// Its own image only marks the place.
  void Start() override;
};

/// The buttons themselves. This build is for neither channel, so they lead nowhere.
class OppoMoreButton : public Component {
 public:
  void MoreButton() {}
};

class VivoJumpButton : public Component {
 public:
  void JumpButton() {}
};

}  // namespace carbox
