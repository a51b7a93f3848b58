#pragma once

#include "engine/core/game_object.h"

// Components that hide objects. Those that decide at their start decide once, so the ones that ask about review mode
// belong in scenes that begin after the publisher record has arrived.
namespace carbox {

/// Hides its object in review mode.
class FakeHide : public Component {
 public:
  void Start() override;
};

/// Hides its object unless the game speaks Chinese.
class EnglishHide : public Component {
 public:
  void Start() override;
};

/// Hides its object on one kind of phone. The desktop counts as Android.
class SystemHide : public Component {
 public:
  bool androidHide = false, iosHide = false;

  void Start() override { Object().SetActive(!androidHide); }
};

/// Hides its object while an online parameter is 0, as it is by default.
class OnlineKeyHide : public Component {
 public:
  std::string Key = "WechatAddShow";

  void Start() override;
};

/// Hides its object after a while, in a pause too. Shown again, it hides at once.
class HideWaitTime : public Component {
 public:
  float hideTime = 2;  ///< s

  void Update() override;
};

/// Hides other objects while no camera sees the renderer of its own.
class InvisibleHide : public Component {
 public:
  std::vector<Ref<GameObject>> hideObjects;

  void LateUpdate() override;

 private:
  bool wasVisible = false;
};

}  // namespace carbox
