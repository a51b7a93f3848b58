/*
 * Looks up card kinds and draws them at random. The weighted draw is static and takes its list and
 * generator as arguments, so it runs without a manager; the member version passes the manager's
 * own list and the global generator. A draw only picks a card, and adding it to the player's count
 * is left to the caller.
 */
#include "painting/cards/painting_card_manager.h"

#include "engine/core/log.h"
#include "engine/math/random.h"

namespace carbox {

void PaintingCardManager::Awake() {
  SingletonBehaviour::Awake();
  for (const auto& card : cardList) card->Init();
  for (const auto& box : boxList) box->Init();
}

std::shared_ptr<PaintingCardData> PaintingCardManager::GetRandomCardData(
    const std::vector<std::shared_ptr<PaintingCardData>>& cards, const PaintingCardBoxData& boxData, Random& random) {
  std::vector<std::shared_ptr<PaintingCardData>> candidates;
  float total = 0;
  for (const auto& card : cards) {
    if (!card->ContainBox(boxData)) continue;
    candidates.push_back(card);
    total += card->BoxProbability(boxData);
  }
  if (candidates.empty()) return nullptr;
  // With weights 1 and 3 the total is 4. A roll of 2.5 leaves 1.5 after the first card and -1.5
  // after the second, which is drawn.
  float left = random.Range(0.f, total);
  for (const auto& card : candidates) {
    left -= card->BoxProbability(boxData);
    if (left <= 0) return card;
  }
  // Rounding can leave a little above zero after the last card; the first candidate then stands
  // in, so the draw still yields one.
  Log::Error("未找到随机的部件");
  return candidates.front();
}

std::shared_ptr<PaintingCardData> PaintingCardManager::GetRandomCardData(const PaintingCardBoxData& boxData) const {
  return GetRandomCardData(cardList, boxData, Random::Global());
}

std::shared_ptr<PaintingCardData> PaintingCardManager::GetRandomCardData() const {
  return cardList.empty() ? nullptr : Random::Global().Pick(cardList);
}

bool PaintingCardManager::HasCards(const PaintingCardBoxData& boxData) const {
  return std::ranges::any_of(cardList, [&](const auto& card) { return card->ContainBox(boxData); });
}

void PaintingCardManager::AddAllCard(int count) {
  for (const auto& card : cardList) card->AddCount(count);
}

std::shared_ptr<PaintingCardData> PaintingCardManager::GetCard(std::string_view id) const {
  for (const auto& card : cardList)
    if (card->id == id) return card;
  return nullptr;
}

}  // namespace carbox
