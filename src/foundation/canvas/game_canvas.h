#pragma once

#include "foundation/templates/singleton.h"

namespace carbox {

class ControlSettingBase;
class CrashOverPanel;
class GamePanel;
class OverPanel;
class PKOverPanel;
class PausePanel;
class RelivePanel;

/// The panels of a game scene.
class GameCanvas : public SingletonBehaviour<GameCanvas> {
 public:
  Ref<GamePanel> gamePanel;
  Ref<RelivePanel> relivePanel;
  Ref<PausePanel> pausePanel;
  Ref<OverPanel> overPanel;
  Ref<CrashOverPanel> crashOverPanel;
  Ref<PKOverPanel> pkOverPanel;
  Ref<ControlSettingBase> settingControl;  ///< the first among its active children

  void Awake() override;
};

}  // namespace carbox
