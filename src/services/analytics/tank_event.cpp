/*
 * Reports the first start and the beginning and end of levels. Overseas builds send each report as
 * a web request in a routine of its own, while the others hand it to AnalyticsService at once. A
 * failed request is only logged, not repeated.
 */
#include "services/analytics/tank_event.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/http/request.h"
#include "services/analytics/analytics_service.h"
#include "services/config/service_config.h"
#include "services/root/device.h"

namespace carbox {
namespace {

enum Status { kBegun = -1, kLost = 0, kDone = 1 };

}  // namespace

void TankEvent::Start() {
  // Reads and clears the flag in one step, so a later Start that finds it cleared reports nothing.
  if (!std::exchange(firstGame, false)) return;
  if (ServiceConfig::IsOverSea()) {
    StartRoutine(ReportOverseas("index", 0, kDone));
  } else {
    AnalyticsService::Event("StartGame");
  }
}

void TankEvent::EventStartLevel(int level) {
  if (ServiceConfig::IsOverSea()) {
    StartRoutine(ReportOverseas("round", level, kBegun));
    return;
  }
  AnalyticsService::Event("StartLevel", fmt::format("Level:{}", level));
  AnalyticsService::StartLevel(std::to_string(level));
}

void TankEvent::EventLevelEnd(int level, bool isWin) {
  if (ServiceConfig::IsOverSea()) {
    StartRoutine(ReportOverseas("round", level, isWin ? kDone : kLost));
    return;
  }
  // A win on level 3 gives the label "Level:3,Win", a loss "Level:3,Lost".
  AnalyticsService::Event("LevelResult", fmt::format("Level:{}{}", level, isWin ? ",Win" : ",Lost"));
  (isWin ? AnalyticsService::FinishLevel : AnalyticsService::FailLevel)(std::to_string(level));
}

// `position` is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the first wait.
Routine TankEvent::ReportOverseas(std::string position, int number, int status) {
  co_await NextFrame();
  Json details = Json::Object();
  details.Set("app_os", "2").Set("uid", Device::UniqueIdentifier()).Set("pos_type", position);
  // Numbers travel as text: losing level 3 sends pos_num "3" and status "0", and starting it sends
  // status "-1".
  details.Set("pos_num", std::to_string(number)).Set("status", std::to_string(status));
  const std::string hostUrl = Settings::Text("publisher.overseasStatisticsUrl");
  auto request = http::Request::Get(ServiceConfig::PublisherQuery(hostUrl, details));
  co_await request.Done();
  Log::Info("Statistics: {}", request.Failed() ? request.Error() : request.Text());
}

}  // namespace carbox
