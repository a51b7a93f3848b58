#pragma once

#include "foundation/templates/singleton.h"
#include "painting/cards/painting_card_data.h"

namespace carbox {

class Random;

/// The kinds of spray card, and the boxes that they come in.
class PaintingCardManager : public SingletonBehaviour<PaintingCardManager> {
 public:
  std::vector<std::shared_ptr<PaintingCardData>> cardList;
  std::vector<std::shared_ptr<PaintingCardBoxData>> boxList;

  /// Forgets what the cards and boxes have cached, so that they read the store afresh.
  void Awake() override;

  /// A card drawn from the box by its weights; none when no card comes in that box.
  static std::shared_ptr<PaintingCardData> GetRandomCardData(
      const std::vector<std::shared_ptr<PaintingCardData>>& cards, const PaintingCardBoxData& boxData, Random& random);
  std::shared_ptr<PaintingCardData> GetRandomCardData(const PaintingCardBoxData& boxData) const;
  /// Any kind, all equally likely.
  std::shared_ptr<PaintingCardData> GetRandomCardData() const;
  bool HasCards(const PaintingCardBoxData& boxData) const;
  void AddAllCard(int count);
  std::shared_ptr<PaintingCardData> GetCard(std::string_view id) const;
};

}  // namespace carbox
