#pragma once

#include "engine/ui/selectable.h"

namespace carbox::ui {

class Button : public Selectable {
 public:
  Event<> onClick;

 protected:
  void OnClicked() override { onClick(); }
};

/// A control that is on or off, and shows one of two objects to say which.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  Ref<GameObject> whenOn, whenOff;
  bool clickTurnsOff = true;  ///< false for one of a set of choices

  bool IsOn() const { return on; }
  /// A change raises `onValueChanged`, also when code makes it.
  void SetIsOn(bool value);
  void SetIsOnSilently(bool value);

  void Awake() override { SetIsOnSilently(on); }

 protected:
  void OnClicked() override { SetIsOn(!on || !clickTurnsOff); }

 private:
  bool on = false;
};

/// Keeps exactly one of its toggles on.
class TabBar : public Component {
 public:
  Event<int> onSelected;

  void Add(Toggle& tab);
  int Selected() const { return selected; }
  /// A change raises `onSelected`, also when code makes it.
  void Select(int index);
  void SelectSilently(int index);

 private:
  std::vector<Ref<Toggle>> tabs;
  int selected = 0;
};

}  // namespace carbox::ui
