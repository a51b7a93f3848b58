/*
 * Reads online parameters with typed fallbacks and forwards analytics events unless a parameter
 * silences them. The counting events keep their numbers in Prefs and go out through Event like the
 * others. The service itself starts only when the publisher record arrives, through the handler
 * that Start subscribes.
 */
#include "services/analytics/kv_analyst.h"

#include <strings.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/store/prefs.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/kv_online_config.h"
#include "services/config/kv_id_manager.h"
#include "services/record/interface_manager.h"

namespace carbox {
namespace {

// Only the value 1 silences reporting; an absent or unreadable parameter falls back to 0 and
// leaves it on.
bool IsReporting() { return KVAnalyst::GetIntValue("UMClose", 0) != 1; }

// The period is part of the Prefs key, so a new day simply begins a new counter. A stored 4
// becomes 5 and is sent as the label "5". The count is saved before Event checks for silence, so
// it grows even while nothing is sent.
void CountAndSend(std::string_view eventID, std::string_view period) {
  const std::string counter = fmt::format("UM{}{}", eventID, period);
  const int count = Prefs::GetInt(counter) + 1;
  Prefs::SetInt(counter, count);
  KVAnalyst::Event(eventID, std::to_string(count));
}

}  // namespace

std::string KVAnalyst::GetStringValue(std::string_view key, std::string_view defaultValue) {
  const std::string value = KVOnlineConfig::GetConfigParam(key);
  return value.empty() ? std::string(defaultValue) : value;
}

int KVAnalyst::GetIntValue(std::string_view key, int defaultValue) {
  return ParseInt(KVOnlineConfig::GetConfigParam(key)).value_or(defaultValue);
}

float KVAnalyst::GetFloatValue(std::string_view key, float defaultValue) {
  return ParseFloat(KVOnlineConfig::GetConfigParam(key)).value_or(defaultValue);
}

bool KVAnalyst::GetBolValue(std::string_view key, bool defaultValue) {
  const std::string value = KVOnlineConfig::GetConfigParam(key);
  // Only the word opposite to the default changes the result, in either case: with a default of
  // false, "TRUE" gives true, while "1", "yes" or an empty value gives false.
  return strcasecmp(value.c_str(), defaultValue ? "false" : "true") == 0 ? !defaultValue : defaultValue;
}

void KVAnalyst::Event(std::string_view eventID, std::string_view label) {
  if (IsReporting()) AnalyticsService::Event(eventID, label);
}

void KVAnalyst::StartLevel(std::string_view levelName) {
  if (IsReporting()) AnalyticsService::StartLevel(levelName);
}

void KVAnalyst::FinishLevel(std::string_view levelName) {
  if (IsReporting()) AnalyticsService::FinishLevel(levelName);
}

void KVAnalyst::FailLevel(std::string_view levelName) {
  if (IsReporting()) AnalyticsService::FailLevel(levelName);
}

void KVAnalyst::EventAddTime(std::string_view key) { CountAndSend(key, ""); }

void KVAnalyst::EventAddTimeDay(std::string_view key) {
  const DateTime today = Clock::Local();
  CountAndSend(key, fmt::format("{:04}_{:02}_{:02}", today.year, today.month, today.day));
}

void KVAnalyst::Start() {
  // With no loader at this moment nothing is subscribed, and this component will not start the
  // service.
  if (auto* loader = InterfaceManager::Instance()) {
    loader->onInterfaceFinish.Subscribe(*this, &KVAnalyst::HandleonInterfaceFinish);
  }
}

void KVAnalyst::HandleonInterfaceFinish(const KestroveInterface& record) {
  const bool reviewed = record.market_reviwed_status != 0;
  // Overseas, a record with a nonzero status ends here, so the service is not started for it.
  if (reviewed && ServiceConfig::IsOverSea()) return;
  // The record's code is taken only if both conditions hold; otherwise the built-in identifier is
  // used.
  const std::string key = reviewed && InterfaceManager::isUseKVService ? record.umeng_code : KVIDManager::UmengID();
  AnalyticsService::Start(KVIDManager::ChannelID());
  Log::Info("{}{} ChannelID:{}", reviewed ? "****UMOL:" : "****UM:", key, KVIDManager::ChannelID());
}

}  // namespace carbox
