/*
 * Builds the real-name panels from templates, indexes their objects by name and ties button names
 * to actions. Each Open goes through LoadPrefabs, OnInit and the panel's own Register, and fills
 * in the callbacks only after that. A button action must therefore capture the panel and read its
 * callback when pressed, not when registered.
 */
#include "adnetworks/compliance/auth_panels.h"

#include "adnetworks/common/callbacks.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace carbox {

PanelClass* PanelClass::LoadPrefabs(std::string_view templateName) {
  GameObject& object = Instantiate(Resources::FindPrefab(templateName));
  KeepAcrossScenes(object);
  auto* panel = object.Get<PanelClass>();
  if (panel) {
    panel->OnInit();
  } else {
    Log::Error("There is no panel template {}", templateName);
  }
  return panel;
}

void PanelClass::OnInit() {
  // Hidden parts are included because the form and its error group take turns being inactive, and
  // Part throws for a name that is not in the map. If two objects share a name, the first one
  // visited is kept.
  Object().Visit([this](GameObject& part) { dic.try_emplace(part.Name(), part); }, Inactive::Include);
  ButtonActions buttonFunc;
  Register(buttonFunc);
  for (auto& [name, action] : buttonFunc) Part(name).Get<ui::Button>()->onClick.Subscribe(*this, std::move(action));
}

void TourForceAuthPanel::Open(Verify verify) {
  auto* panel = Load<TourForceAuthPanel>("Tour_ForceAuthPanel");
  if (!panel) return;
  panel->veryCB = std::move(verify);
  panel->ShowError(false);
}

void TourForceAuthPanel::Register(ButtonActions& buttonFunc) {
  buttonFunc["Auth_SubBtn"] = [this] { Submit(); };
  buttonFunc["Error_ReinputBtn"] = [this] { ShowError(false); };
  buttonFunc["Auth_QuitBtn"] = World::Quit;  // the one way past the form without a number
}

void TourForceAuthPanel::Submit() {
  const auto typed = [this](const char* field) {
    return std::string(Trim(Part(field).Get<ui::InputField>()->GetText()));
  };
  // The answer may come much later, so both outcomes go through WhileAlive instead of holding a
  // bare pointer to the panel.
  veryCB(typed("Auth_InputName"), typed("Auth_InputId"),
         WhileAlive(*this, [](TourForceAuthPanel& panel) { Destroy(panel.Object()); }),
         WhileAlive(*this, [](TourForceAuthPanel& panel) { panel.ShowError(true); }));
}

void TourForceAuthPanel::ShowError(bool shown) {
  Part("AuthGroup").SetActive(!shown);
  Part("ErrorGroup").SetActive(shown);
}

void PopPanel::Open(std::string_view text, Action onClose) {
  auto* panel = Load<PopPanel>("PopuPanel");
  // Without the template no notice appears and onClose is never run.
  if (!panel) return;
  panel->Part("Content").Get<ui::Text>()->SetText(text);
  panel->cb = std::move(onClose);
}

void PopPanel::Register(ButtonActions& buttonFunc) {
  buttonFunc["CloseBtn"] = [this] {
    Destroy(Object());
    if (cb) cb();
  };
}

}  // namespace carbox
