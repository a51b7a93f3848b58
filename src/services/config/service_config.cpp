/*
 * Reads the constants of the build from the settings at each call, and packs the app's identity
 * with a caller's details into the query for the publisher's endpoints.
 */
#include "services/config/service_config.h"

#include "engine/core/settings.h"
#include "engine/http/url.h"

namespace carbox {

bool ServiceConfig::IsOverSea() { return Settings::Get("publisher.overseas", false); }
std::string ServiceConfig::AppVersion() { return Settings::Text("app.version"); }
std::string ServiceConfig::SupportEmail() { return Settings::Text("publisher.supportEmail"); }

std::string ServiceConfig::RecordDefault(const std::string& name) {
  // The name becomes the last part of the path: "UnityAppID" reads
  // "publisher.recordDefaults.UnityAppID".
  return Settings::Text("publisher.recordDefaults." + name);
}

std::string ServiceConfig::PublisherQuery(const std::string& url, const Json& details) {
  Json content = Json::Object().Set("app_bundle_id", Settings::Text("app.bundleId")).Set("app_version", AppVersion());
  for (const auto& [key, value] : details.Members()) content.Set(key, value);
  return http::WithQuery(url, {{"content", content.Dump()}});
}

}  // namespace carbox
