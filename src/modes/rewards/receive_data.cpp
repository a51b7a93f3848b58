/*
 * Keeps the gift ladder's progress in stored preferences and reads the gift table from text. Each
 * step has its own key, and one shared time says when all of them open again. Claim starts that
 * period and ResetIfDue ends it, so callers run ResetIfDue before they read the steps.
 */
#include "modes/rewards/receive_data.h"

#include "engine/core/log.h"
#include "foundation/clock/cn_time_data_manager.h"
#include "foundation/clock/stored_time.h"

namespace carbox {
namespace {

constexpr auto kResetTimeKey = "awardCdTime";

std::string StateKey(int step) { return "curReceiveAwardState" + std::to_string(step); }

}  // namespace

GiftState ReceiveDataManager::GetReceiveAwardState(int id) {
  return Prefs::GetChoice(StateKey(id), GiftState::Open, {GiftState::Open, GiftState::Claimed});
}

void ReceiveDataManager::SetReceiveAwardState(int id, GiftState st) {
  Prefs::SetInt(StateKey(id), static_cast<int>(st));
}
int64_t ReceiveDataManager::GetReceiveAwardCd() { return StoredTime::Get(kResetTimeKey); }

void ReceiveDataManager::SetReceiveAwardCd(int64_t time) {
  // A time other than 0 is stored only while none is, which keeps later claims from pushing the
  // reset back.
  if (time == 0 || GetReceiveAwardCd() <= 0) StoredTime::Set(kResetTimeKey, time);
}

std::optional<int> ReceiveDataManager::FirstOpenStep() {
  for (int step = 0; step < kStepCount; ++step)
    if (GetReceiveAwardState(step) == GiftState::Open) return step;
  return {};
}

int64_t ReceiveDataManager::SecondsToReset() {
  // Never negative: a time that has passed and a cleared one both give 0.
  return std::max<int64_t>(GetReceiveAwardCd() - CNTimeDataManager::RealCurrentTimeSpan(), 0);
}

void ReceiveDataManager::Claim(int id) {
  SetReceiveAwardState(id, GiftState::Claimed);
  // A time that has passed is still stored as a positive number and would block the new one, so it
  // is cleared first. A claim at 1000 stores 22600; another at 5000 leaves that as it is, and one
  // at 23000 clears it and stores 44600.
  if (SecondsToReset() == 0) SetReceiveAwardCd(0);
  SetReceiveAwardCd(CNTimeDataManager::RealCurrentTimeSpan() + ReceiveCDTime);
}

void ReceiveDataManager::ResetIfDue() {
  if (SecondsToReset() > 0) return;
  SetReceiveAwardCd(0);
  for (int step = 0; step < kStepCount; ++step) SetReceiveAwardState(step, GiftState::Open);
}

void ReceiveAwardConfig::onReadLuckConfig() {
  // Reading the table again replaces the rows instead of doubling them.
  ReceiveListConfig.clear();
  for (const std::string& line : Split(receiveText, '\n')) {
    const std::vector<std::string> fields = Split(line, ';');
    // The remark's field has to be there, even though it isn't read: "0;500" is skipped without a
    // message, while "0;abc;x" is logged as an error.
    if (fields.size() < 3) continue;
    const std::optional<int> step = ParseInt(fields[0]), money = ParseInt(fields[1]);
    if (step && money)
      ReceiveListConfig.push_back({*step, *money});
    else
      Log::Error("礼包表的这一行不是数字：{}", line);
  }
}

}  // namespace carbox
