#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// A button that opens, or closes, a set of pages.
class PublicControllerPageButton : public Component {
 public:
  bool isOpen = true;
  std::vector<Ref<GameObject>> pageList;

  void TouchButton() {
    for (const Ref<GameObject>& page : pageList)
      if (page) page->SetActive(isOpen);
  }
};

}  // namespace carbox
