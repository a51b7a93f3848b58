#pragma once

#include "engine/ui/sprite.h"
#include "foundation/panels/menu_base_view.h"
#include "modes/levels/level_data.h"

namespace carbox {

/// The label of a level's best time or score; hidden while there is none.
class BestResultPane : public Component {
 public:
  LevelDataPtr levelData;
  Ref<ui::Text> text;

  /// None keeps the level that it has.
  void Init(LevelDataPtr data);
  void Reflash();

  void Start() override { Reflash(); }
};

/// One level of the grid.
class SelectLevelUnit : public Component {
 public:
  Ref<ui::Image> bgImage, cupImage;
  Ref<ui::Text> levelText, nameText;
  Ref<GameObject> currentCover, lockCover;
  Ref<BestResultPane> bestResultPane;
  std::array<ui::Sprite, 2> bgSprites;  ///< parking and timed, for a level without a picture of its own
  LevelDataPtr levelData;

  void Init(LevelDataPtr data);
  void TouchButton();
};

/// The grid of the parking or the timed levels.
class SelectLevelPanel : public MenuBaseView {
 public:
  Prefab unitClone;
  Ref<GameObject> grid;
  Ref<ui::Text> titleText, progressText;

  using MenuBaseView::Show;
  void Show(LevelType type, Action finishAction = {});
  void SelectLevel(SelectLevelUnit& levelUnit);
  void BackButton();

 private:
  void CreateLevel(LevelType type);

  LevelType levelType = LevelType::Count;  ///< of the cells that are built
};

}  // namespace carbox
