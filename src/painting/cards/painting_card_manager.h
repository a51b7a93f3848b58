#pragma once

#include "foundation/templates/singleton.h"

namespace carbox {

/// The kinds of spray card, and the boxes that they come in.
class PaintingCardManager : public SingletonBehaviour<PaintingCardManager> {
 public:
  // TODO: add this many of every kind.
  void AddAllCard(int /*count*/) {}
};

}  // namespace carbox
