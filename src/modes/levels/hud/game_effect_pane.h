#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

class StartTimePane;

/// The warning banner and the start lights, which stay in view when the HUD fades.
class GameEffectPane : public Component {
 public:
  /// None outside game scenes.
  static GameEffectPane* Instance();

  Ref<ui::Text> warningText;  ///< its parent is the banner
  Ref<StartTimePane> startTimePane;

  /// Shows the banner until `showTime` real seconds after the last call.
  void ShowWarning(std::string_view show, float showTime);

  void Awake() override { Update(); }
  void Update() override;

 private:
  double hideTime = -1;  ///< in real time
};

}  // namespace carbox
