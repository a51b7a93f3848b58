/*
 * Formats each analytics call as one log line and keeps no state, so calls may come in any order
 * and none depends on Start having run before it.
 */
#include "services/analytics/analytics_service.h"

#include "engine/core/log.h"

namespace carbox::AnalyticsService {

void Start(std::string_view channelID) { Log::Info("Analytics: started for {}", channelID); }
void Event(std::string_view eventID, std::string_view label) { Log::Info("Analytics: {} \"{}\"", eventID, label); }
void StartLevel(std::string_view levelName) { Log::Info("Analytics: level {} started", levelName); }
void FinishLevel(std::string_view levelName) { Log::Info("Analytics: level {} finished", levelName); }
void FailLevel(std::string_view levelName) { Log::Info("Analytics: level {} failed", levelName); }

}  // namespace carbox::AnalyticsService
