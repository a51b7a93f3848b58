#pragma once

#include "engine/core/component.h"

namespace carbox {

struct KestroveInterface;

/// The boot screen: goes on to the menu shortly after the publisher record has arrived, or after a while without it.
class LoadingMenu : public Component {
 public:
  void Start() override;

 private:
  void OnInterfaceFinish(const KestroveInterface& record);
  void GotoMainScene();

  bool isGo = false;
};

}  // namespace carbox
