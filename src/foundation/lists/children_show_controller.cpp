/*
 * Shows or hides units by comparing their keys with the controller's, whenever that key changes.
 */
#include "foundation/lists/children_show_controller.h"

#include "engine/core/game_object.h"

namespace carbox {

void ChildrenShowControllerBase::Awake() {
  // Inactive units are included, or those hidden at the start could never be shown. Units added
  // later are not picked up.
  const auto units = Object().GetAllInChildren<ChildrenShowUnitBase>(Inactive::Include);
  unitList.assign(units.begin(), units.end());
  lastCheckKey = CheckKey();
  Reflash();
}

void ChildrenShowControllerBase::Update() {
  const std::string key = CheckKey();
  if (std::exchange(lastCheckKey, key) != key) Reflash();
}

void ChildrenShowControllerBase::Reflash() {
  const std::string key = CheckKey();
  for (const Ref<ChildrenShowUnitBase>& unit : unitList)
    if (unit) unit->Object().SetActive(unit->CheckKey() == key);
}

}  // namespace carbox
