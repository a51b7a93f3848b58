#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace carbox {

class GameController;
class GameVideoButton;
struct LevelData;

/// The money for winning `level`; on a drift level it is paid for each whole point.
int RunReward(const LevelData& level, float gameScore);

/// The figures of the result panel. It pays the run's money, and multiplies that for a video.
class OverInfoPane : public Component {
 public:
  /// The factor that a video multiplies the money by.
  static int videoScaler();

  // Each of these two: lost, won, and the end of a level that cannot be lost.
  std::array<ui::Sprite, 3> titleSprites;
  std::array<std::string, 3> titles;
  std::array<ui::Sprite, 2> resultSprites;  ///< the cup missed, and met

  Ref<ui::Image> titleImage, cupResultMark;
  Ref<ui::Text> titleText, levelText;
  Ref<GameObject> valuesRow;  ///< hidden on levels that keep no result
  Ref<ui::Text> bestValueText, currentValueText;
  Ref<ui::Text> rewardMoneyText, videoButtonText;
  Ref<ui::Text> cupText;  ///< its parent is the cup's row
  Ref<ui::Text> cupRewardText;
  Ref<GameVideoButton> videoButton;

  void Init(const GameController& run);
  /// `isGet`: this run met the cup; `haveGet`: an earlier one did.
  void SetCupStage(const GameController& run, bool isGet, bool haveGet);
  void VideoSuccess();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowValues(const GameController& run);

  int moneyReward = 0;
};

}  // namespace carbox
