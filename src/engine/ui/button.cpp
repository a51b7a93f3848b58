/*
 * Switches toggles and ties several into a tab bar. A click reaches `SetIsOn`, whose event calls
 * `Select`; that updates the tabs through the silent setter, so no event comes back.
 */
#include "engine/ui/button.h"

namespace carbox::ui {

void Toggle::SetIsOn(bool value) {
  if (value == on) return;
  SetIsOnSilently(value);
  onValueChanged(value);
}

void Toggle::SetIsOnSilently(bool value) {
  on = value;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void TabBar::Add(Toggle& tab) {
  const int index = static_cast<int>(tabs.size());
  tabs.push_back(tab);
  // Otherwise a click on the selected tab would turn it off and leave none on.
  tab.clickTurnsOff = false;
  tab.SetIsOnSilently(index == selected);
  tab.onValueChanged.Subscribe(*this, [this, index](bool on) {
    if (on) Select(index);
  });
}

void TabBar::Select(int index) {
  if (index == selected) return;
  SelectSilently(index);
  onSelected(index);
}

void TabBar::SelectSilently(int index) {
  selected = index;
  for (int i = 0; i < std::ssize(tabs); ++i)
    if (tabs[i]) tabs[i]->SetIsOnSilently(i == index);
}

}  // namespace carbox::ui
