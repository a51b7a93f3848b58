/*
 * Copies a cell template into a parent and resets its transform, whatever the template's own
 * placement.
 */
#include "painting/common/list_cells.h"

namespace carbox {

GameObject& AddCell(GameObject& parent, const Prefab& cell) {
  GameObject& copy = Instantiate(cell, &parent);
  copy.SetLocalPosition(kZero);
  copy.SetLocalRotation(kIdentity);
  copy.SetLocalScale(kOne);
  copy.SetActive(true);
  return copy;
}

}  // namespace carbox
