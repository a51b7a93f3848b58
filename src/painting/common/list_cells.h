#pragma once

#include "engine/core/resources.h"

namespace carbox {

/// A new, active copy of a cell template as the last child of `parent`, at its origin and at scale one.
GameObject& AddCell(GameObject& parent, const Prefab& cell);

/// Destroys every cell of a list, and empties it.
template <class T>
void DestroyCells(std::vector<Ref<T>>& cells) {
  for (const Ref<T>& cell : cells)
    if (cell) DestroyNow(cell->Object());
  cells.clear();
}

}  // namespace carbox
