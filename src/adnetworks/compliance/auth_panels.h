#pragma once

#include <map>

#include "engine/core/game_object.h"

namespace carbox {

/// The base of the real-name panels, which find their parts by name. They outlive scene loads, or a load would let the
/// player past them.
class PanelClass : public Component {
 protected:
  using ButtonActions = std::map<std::string, Action>;

  /// Instantiates a template and wires its buttons. None, and an error in the log, when it lacks a `T`.
  template <class T>
  static T* Load(std::string_view templateName) {
    return dynamic_cast<T*>(LoadPrefabs(templateName));
  }
  /// Names the action of each button.
  virtual void Register(ButtonActions& buttonFunc) = 0;

  GameObject& Part(const std::string& name) const { return *dic.at(name); }

 private:
  static PanelClass* LoadPrefabs(std::string_view templateName);
  void OnInit();

  std::map<std::string, Ref<GameObject>> dic;
};

/// Asks for a name and an identity number, and stays until they are accepted.
class TourForceAuthPanel : public PanelClass {
 public:
  using Verify = std::function<void(const std::string& name, const std::string& id, Action correct, Action wrong)>;

  static void Open(Verify verify);

 private:
  void Register(ButtonActions& buttonFunc) override;
  void Submit();
  void ShowError(bool shown);

  Verify veryCB;
};

/// A notice with one button.
class PopPanel : public PanelClass {
 public:
  static void Open(std::string_view text, Action onClose);

 private:
  void Register(ButtonActions& buttonFunc) override;

  Action cb;
};

}  // namespace carbox
