#pragma once

#include "engine/core/screen.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"
#include "support/world_test.h"

namespace carbox {

/// A world with one canvas on a 1920 × 1080 screen, so that a canvas unit is a pixel, and a mouse to work it with.
class UiTest : public WorldTest {
 protected:
  UiTest() {
    Screen::SetSize(1920, 1080);
    ui::AddCanvas(canvas);
  }

  GameObject& Show(const ui::Node& node) {
    GameObject& object = node.Build(canvas);
    Step();
    return object;
  }
  GameObject& Named(std::string_view name) {
    GameObject* found = canvas.FindDescendant(name);
    if (!found) found = GameObject::Find(name);
    if (!found) throw std::runtime_error("nothing is named " + std::string(name));
    return *found;
  }
  Rect AreaOf(std::string_view name) { return ui::RectOf(Named(name)).ScreenRect(); }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const ui::VisibleText& each : ui::VisibleTexts()) texts.push_back(each.text);
    return texts;
  }

  InputDevices& Devices() { return Shared<InputDevices>(); }
  void MoveTo(Vec2 point) {
    Devices().MovePointer(point);
    Step();
  }
  void PressAt(Vec2 point) {
    MoveTo(point);
    Devices().SetPointerDown(true);
    Step();
  }
  void Release() {
    Devices().SetPointerDown(false);
    Step();
  }
  void TapAt(Vec2 point) {
    PressAt(point);
    Release();
  }
  void Tap(std::string_view name) { TapAt(AreaOf(name).Center()); }
  /// Moves the held pointer in small steps, and rests there so that nothing is flung.
  void DragBy(Vec2 offset) {
    constexpr int kSteps = 20;
    const Vec2 from = Input::Touch().position;
    for (int i = 1; i <= kSteps; ++i) MoveTo(from + offset * (static_cast<float>(i) / kSteps));
    Step(20);
  }
  void Strike(Key key) {
    Devices().SetKey(key, true);
    Devices().SetKey(key, false);
    Step(2);
  }

  GameObject& canvas = GameObject::Create("Canvas");
};

}  // namespace carbox
