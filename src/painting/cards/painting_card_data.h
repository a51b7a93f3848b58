#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/wallet/price_data.h"

namespace carbox {

class GamePriceData;
class PaintingCardBoxData;

/// The kinds of spray card.
enum class PaintingCardType { SprayPaint, Wheel, Item, Door, Materail, Car, Count };

namespace PaintingCardConfig {
std::string GetName(PaintingCardType cardType);
}

/// How likely a card is to come out of one box.
struct PaintingCardBoxProbability {
  std::shared_ptr<PaintingCardBoxData> boxData;
  float probability = 1;  ///< a weight among the box's cards
};

/// A kind of spray card: a currency that painting items are priced in, kept on the device.
class PaintingCardData : public PriceDataBase {
 public:
  int defaultCount = 0;  ///< what a fresh install holds
  std::vector<PaintingCardBoxProbability> boxProbabilitieList;

  int Count() const override;
  void SetCount(int value) override;
  /// Offers the card boxes when the player holds too few.
  bool CheckCanBuy(int value) override;
  bool CheckAndPay(int value) override;
  /// Forgets the cached count.
  void Init() override { count = -1; }

  bool ContainBox(const PaintingCardBoxData& boxData) const;
  /// The weight in that box; 0 when the card is not in it.
  float BoxProbability(const PaintingCardBoxData& boxData) const;

 private:
  std::string StoreKey() const { return "PaintingCardData" + id + "count"; }

  mutable int count = -1;
};

/// A box of cards, bought with a wallet currency or opened for a video once its cool-down has passed.
class PaintingCardBoxData {
 public:
  std::string id;
  std::string showName;
  ui::Sprite bgSprite, boxSprite;
  int cardCount = 6;  ///< cards drawn per opening
  std::shared_ptr<PriceDataBase> priceData;
  int payValue = 1;
  int freeCD = 0;  ///< s of real time between two free openings

  /// In seconds since 1970; a text that is no number reads as 0, which is free.
  int64_t NextFreeTime() const;
  void SetNextFreeTime(int64_t value);
  /// Starts the cool-down now.
  void SetNextFreeTime();
  bool isFree() const;
  /// "免费", or the time left as hours, minutes and seconds.
  std::string NextFreeTimeShow() const;
  /// Forgets the cached time.
  void Init() { nextFreeTime = -1; }

 private:
  std::string StoreKey() const { return "PaintingCardBoxData" + id + "NextFreeTime"; }

  mutable int64_t nextFreeTime = -1;
};

/// Reads a stored time; anything but a whole number is 0.
int64_t ParseStoredTime(std::string_view text);

}  // namespace carbox
