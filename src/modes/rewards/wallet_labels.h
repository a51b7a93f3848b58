#pragma once

#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/ui/fwd.h"

namespace carbox {

enum class GameDataType { Money, Coin, Key };

/// Keeps a text showing one balance.
class GameDataText : public Component {
 public:
  GameDataType dataType = GameDataType::Money;
  Ref<ui::Text> text;

  /// Opens the balance's top-up; money has none.
  void AddButton();

  void OnEnable() override { Update(); }
  void Update() override;
};

/// A row of cells, of which the first so many are full.
class LayoutValueBar : public Component {
 public:
  Prefab unitClone;  ///< an Image
  Ref<GameObject> layout;
  std::array<Color, 2> colors;  ///< empty, full

  void Init(int totalCount);
  void SetValue(int value);

 private:
  std::vector<Ref<ui::Image>> unitList;
};

/// The energy, with the time to its next point.
class PlayerEnergyPane : public Component {
 public:
  Ref<ui::Text> energyCountText, remainTimeText;
  Ref<LayoutValueBar> layoutValueBar;

  void AddButton();

  void Awake() override;
  void Update() override;
};

}  // namespace carbox
