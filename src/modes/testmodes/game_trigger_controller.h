#pragma once

#include "engine/physics/contacts.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "foundation/templates/singleton.h"

namespace carbox {

/// The HUD's figure of a test, such as the height of a jump.
class TestScorePane : public Component {
 public:
  Ref<ui::Image> mark;
  Ref<ui::Text> scoreText, unitText;

  /// Without a sprite the mark stays as it is.
  void Show(const ui::Sprite& sprite, std::string_view unitString);
};

/// The climb test, from the foot of the ramp: it measures the greatest height above itself that the car reaches, and
/// ends once that has not grown for a second. Nothing is stored.
class GameTriggerController : public SingletonBehaviour<GameTriggerController>, public TriggerListener {
 public:
  enum class GameTriggerType { ClimbHeight };

  GameTriggerType gameTriggerType = GameTriggerType::ClimbHeight;
  float checkFinishCD = 1;  ///< s
  float score = 0;          ///< m
  bool isStart = false, isFinish = false;
  float checkFinishTime = 0;

  /// Whether a height counts as the car still climbing.
  bool Climbs(float height, float carSpeed) const { return height > score || (height == score && carSpeed > 0.1f); }

  void DoStart();
  void DoFinish();

  void OnTriggerEnter(Collider& other) override;
  void Update() override;
};

}  // namespace carbox
