#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

/// Loads a scene by name, for the buttons of debug scenes.
class TestMenu : public Component {
 public:
  void ToScene(std::string_view sceneName);
};

/// A column of buttons that switch scenes, and stay on screen when they do.
class SceneSwitchMenu : public TestMenu {
 public:
  struct Entry {
    Vec2 corner;  ///< from the top left
    const char* sceneName;
  };

  void Start() override;

 protected:
  explicit SceneSwitchMenu(std::vector<Entry> buttons) : entries(std::move(buttons)) {}

 private:
  std::vector<Entry> entries;
};

class TestGUIScene : public SceneSwitchMenu {
 public:
  TestGUIScene()
      : SceneSwitchMenu({{{10, 70}, "LoadingScene"},
                         {{10, 170}, "KVSDKDemo"},
                         {{10, 270}, "PaintingDemoScene"},
                         {{10, 470}, "MenuScene"}}) {}
};

class TestGUIEditorScene : public SceneSwitchMenu {
 public:
  TestGUIEditorScene()
      : SceneSwitchMenu({{{10, 270}, "EditorCreateCarScene"}, {{10, 370}, "EditorPaintingCarScene"}}) {}
};

/// Shows the smoothed frame time in the top left corner.
class FPSDisplay : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  Ref<ui::Text> label;
  float deltaTime = 0;  ///< s
};

/// Fills the wallet.
class DebugAddButton : public Component {
 public:
  void TouchButton();
};

/// A label for looking at something while it is being set up; it goes as soon as it starts.
class TestTextCanvas : public Component {
 public:
  Ref<ui::Text> text;

  void SetText(std::string_view show);

  void Start() override { Destroy(Object()); }
};

/// Logs what of the interface lies under each press.
class BBtouch : public Component {
 public:
  std::vector<Ref<GameObject>> results;  ///< of the last press: what it hit, then that object's ancestors

  void Update() override;
};

}  // namespace carbox
