#pragma once

#include "engine/ui/selectable.h"

namespace carbox::ui {

class Text;

/// Shows one of a list of options, and opens the list over everything else when clicked.
class Dropdown : public Selectable {
 public:
  Dropdown() { feedback = Feedback::Tint; }

  Event<int> onValueChanged;
  Ref<Text> caption;

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> value);
  int Value() const { return selected; }
  /// Clamps it. A change raises `onValueChanged`, also when code makes it.
  void SetValue(int index);
  void SetValueSilently(int index);

  bool IsOpen() const { return static_cast<bool>(list); }
  void Close();
  void OnDisable() override;

 protected:
  void OnClicked() override;

 private:
  std::vector<std::string> options;
  int selected = 0;
  Ref<GameObject> list;
};

}  // namespace carbox::ui
