/*
 * Keeps card counts and box cool-downs in Prefs, each behind a cached value that is read on first
 * use. The setters write cache and store together, so the two agree as long as changes go through
 * them. In both caches -1 means not read yet, and Init puts that value back. Paying goes through
 * the check, which offers the card boxes when the count falls short.
 */
#include "painting/cards/painting_card_data.h"

#include <charconv>

#include "engine/store/prefs.h"
#include "foundation/clock/cn_time_data_manager.h"
#include "foundation/popups/pop_up_panel.h"
#include "foundation/utility/game_tool.h"
#include "painting/cards/painting_card_pop_up.h"

namespace carbox {

std::string PaintingCardConfig::GetName(PaintingCardType cardType) {
  switch (cardType) {
    case PaintingCardType::SprayPaint: return "喷漆卡片";
    case PaintingCardType::Wheel: return "轮胎卡片";
    default: return "";
  }
}

int PaintingCardData::Count() const {
  if (count < 0) count = Prefs::GetInt(StoreKey(), defaultCount);
  return count;
}

void PaintingCardData::SetCount(int value) {
  count = value;
  Prefs::SetInt(StoreKey(), value);
}

bool PaintingCardData::CheckCanBuy(int value) {
  if (Count() >= value) return true;
  PopUpTwoButtonPanel::Show(
      fmt::format("抱歉，您的{}不足，是否去获得", showName), [] { PaintingCardPopUp::Show(); }, "前往", "取消");
  return false;
}

bool PaintingCardData::CheckAndPay(int value) {
  if (!CheckCanBuy(value)) return false;
  // Reached only when the count covers the price: 5 cards pay a price of 3, while a price of 8 has
  // already returned false.
  AddCount(-value);
  return true;
}

bool PaintingCardData::ContainBox(const PaintingCardBoxData& boxData) const {
  return std::ranges::any_of(boxProbabilitieList, [&](const auto& entry) { return entry.boxData.get() == &boxData; });
}

float PaintingCardData::BoxProbability(const PaintingCardBoxData& boxData) const {
  for (const auto& entry : boxProbabilitieList)
    if (entry.boxData.get() == &boxData) return entry.probability;
  return 0;
}

int64_t ParseStoredTime(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "120" gives 120, while "12x", an empty text or a number too
  // large for 64 bits gives 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

int64_t PaintingCardBoxData::NextFreeTime() const {
  if (nextFreeTime == -1) nextFreeTime = ParseStoredTime(Prefs::GetString(StoreKey(), "0"));
  return nextFreeTime;
}

void PaintingCardBoxData::SetNextFreeTime(int64_t value) {
  nextFreeTime = value;
  Prefs::SetString(StoreKey(), std::to_string(value));
}

// With a clock of 1000 and a freeCD of 300 this stores 1300, and isFree turns true at 1300 itself.
void PaintingCardBoxData::SetNextFreeTime() { SetNextFreeTime(CNTimeDataManager::RealCurrentTimeSpan() + freeCD); }

bool PaintingCardBoxData::isFree() const { return CNTimeDataManager::RealCurrentTimeSpan() >= NextFreeTime(); }

std::string PaintingCardBoxData::NextFreeTimeShow() const {
  if (isFree()) return "免费";
  return GameTool::TimeToStringHMS(static_cast<float>(NextFreeTime() - CNTimeDataManager::RealCurrentTimeSpan()));
}

}  // namespace carbox
