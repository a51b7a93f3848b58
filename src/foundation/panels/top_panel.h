#pragma once

#include <optional>

#include "engine/core/game_object.h"

namespace carbox {

class PaintingCardCountShowPane;
namespace ui {
class RectTransform;
}

/// The menu's bar of balances. Where spray cards can be spent, their counts take the place of the energy.
class TopPanel : public Component {
 public:
  static constexpr float kBackOverhang = 150;  ///< canvas units by which the backing is wider than the balances

  Ref<PaintingCardCountShowPane> paintingCardShow;
  Ref<ui::RectTransform> topBackRect;  ///< the backing, as high as it was made
  Ref<ui::RectTransform> layoutRect;   ///< the row of balances, whose width changes with what it shows
  Ref<GameObject> keyPane, moneyPane, energyPane;

  void HideAll();

  void Start() override;
  void Update() override;

 private:
  /// The cards that the open page sells for; none on a page that has nothing to do with cards.
  static std::optional<std::vector<std::string>> CardsOfOpenPage();
  void ShowWallet(bool balances, bool energy);
};

}  // namespace carbox
