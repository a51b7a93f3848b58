/*
 * Holds the publisher's parameters as text in one shared table and fills it from a download or
 * from the copy cached in Prefs. Until requestData has finished, lookups find whatever the table
 * held before, at first nothing.
 */
#include "services/analytics/kv_online_config.h"

#include "adnetworks/house/kv_screen_ad.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/http/request.h"
#include "engine/store/prefs.h"
#include "services/config/service_config.h"

namespace carbox {
namespace {

constexpr const char* kCacheKey = "KV_OnlineConfig";

struct Table {
  KVOnlineConfig::Parameters dict;
};

}  // namespace

std::optional<KVOnlineConfig::Parameters> KVOnlineConfig::ParseParameters(std::string_view text) {
  const auto document = Json::TryParse(text);
  if (!document || !document->IsObject()) return std::nullopt;
  KVOnlineConfig::Parameters parameters;
  for (const auto& [key, value] : document->Members()) {
    // Strings are stored without quotes and other values as their JSON text, so 5 becomes "5" and
    // true becomes "true". A null is left out and reads as absent.
    if (!value.IsNull()) parameters[key] = value.IsString() ? value.As<std::string>() : value.Dump();
  }
  return parameters;
}

std::string KVOnlineConfig::GetConfigParam(std::string_view key) {
  const Parameters& parameters = GetConfigParams();
  const auto found = parameters.find(key);
  return found == parameters.end() ? std::string() : found->second;
}

KVOnlineConfig::Parameters& KVOnlineConfig::GetConfigParams() { return Shared<Table>().dict; }

Routine KVOnlineConfig::requestData() {
  const std::string onlineConfigURL =
      http::WithPath(Settings::Text("publisher.parametersHost"), "/ao2/online_config.php");
  auto request = http::Request::Get(ServiceConfig::PublisherQuery(onlineConfigURL, Json::Object().Set("app_os", "1")));
  co_await request.Done();

  auto parameters = ParseParameters(request.Text());
  if (parameters) {
    // Cached only after it has parsed, so an unusable reply cannot replace the last good copy.
    Prefs::SetString(kCacheKey, request.Text());
  } else {
    Log::Error("Online parameters: {}", request.Failed() ? request.Error() : "the reply is no JSON object");
    parameters = ParseParameters(Prefs::GetString(kCacheKey));
  }
  // Replaces the whole table: keys missing from the new set disappear, and it ends up empty if
  // neither reply nor cache can be read.
  GetConfigParams() = parameters.value_or(Parameters());
  // Must follow the assignment, so that the house adverts are set up with the new table in place.
  if (auto* houseAdverts = KVScreenAD::Instance()) houseAdverts->Init();
}

}  // namespace carbox
