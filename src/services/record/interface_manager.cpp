/*
 * Obtains the publisher record and announces it through onInterfaceFinish. StartInterface selects
 * the built-in configuration; with isUseKVService on, IntefaceGet asks the publisher instead. Both
 * ways pass through SetInterface, which settles on a usable record before listeners hear of it.
 * OnLineGet asks the store whether this version is listed and, if so, runs IntefaceGet again.
 */
#include "services/record/interface_manager.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/http/request.h"
#include "engine/store/prefs.h"
#include "services/adverts/ad_manager.h"
#include "services/root/ios_system_manager.h"

namespace carbox {
namespace {

constexpr const char* kCacheKey = "kv_interface_get";
constexpr const char* kCheckOnLineKey = "CheckAppHaveOnLine";
constexpr float kBuiltInDelay = 0.5f;  ///< s; every listener has subscribed by then
constexpr float kRecordTimeout = 15;   ///< s
constexpr float kStoreTimeout = 8;     ///< s

struct OnlineResult {
  std::string version;
  void Fields(auto& field) { field("version", version); }
};

struct OnlineCheckInterface {
  int resultCount = 0;
  std::vector<OnlineResult> results;
  void Fields(auto& field) {
    field("resultCount", resultCount);
    field("results", results);
  }
};

// "1.2" becomes {1, 2, 0}: missing or unreadable parts count as 0 and parts after the third are
// dropped. Comparing numbers from left to right puts 1.10 above 1.9, which comparing text would
// not.
std::array<int, 3> VersionParts(std::string_view version) {
  std::array<int, 3> numbers{};
  const std::vector<std::string> parts = Split(version, '.');
  for (size_t i = 0; i < std::min(parts.size(), numbers.size()); ++i) numbers[i] = ParseInt(parts[i]).value_or(0);
  return numbers;
}

}  // namespace

bool InterfaceManager::StoreHasThisVersion(const std::string& reply) {
  try {
    const auto check = Json::Parse(reply, "store reply").As<OnlineCheckInterface>();
    // The store may be ahead but not behind: for app version 1.2.0, a listed 1.1.9 gives false and
    // 1.3 gives true. No results also give false.
    return !check.results.empty() &&
           VersionParts(check.results[0].version) >= VersionParts(ServiceConfig::AppVersion());
  } catch (const DataError& error) {
    Log::Error("ex = {}", error.what());
    return false;
  }
}

bool InterfaceManager::IsFakeGame() {
  const AdManager* mediation = AdManager::Instance();
  // Review mode is the answer until a record with status 1 is there. A false result therefore
  // tells callers that AdManager and its record exist.
  return !mediation || !mediation->Record() || mediation->Record()->market_reviwed_status != 1;
}

void InterfaceManager::Start() {
  Log::Info("InterfaceManager Start");
  StartInterface();
}

void InterfaceManager::StartInterface() {
  // Cleared before the routine starts, because IntefaceGet chooses its way by this flag.
  isUseKVService = false;
  StartRoutine(IntefaceGet());
}

Routine InterfaceManager::IntefaceGet() {
  if (!isUseKVService) {
    co_await Seconds(kBuiltInDelay);
    ReadLast();
    co_return;
  }
  co_await NextFrame();
  const std::string url = ServiceConfig::PublisherQuery(Settings::Text("publisher.recordUrl"), Json());
  Log::Info("url = {}", url);
  auto request = http::Request::Get(url, {.timeout = kRecordTimeout});
  co_await request.Done();
  if (request.Failed()) Log::Error("www error = {}", request.Error());
  // A failed request falls back to the cached text, and SetInterface deals with a reply that does
  // not parse. Listeners are called in both cases, so they are not left waiting.
  SetInterface(request.Failed() ? CachedText() : request.Text());
  onInterfaceFinish(kvInterface);
}

Routine InterfaceManager::OnLineGet() {
  const std::string lookup =
      Settings::Text(isUseKVService ? "publisher.serviceStoreLookupUrl" : "publisher.storeLookupUrl");
  auto request =
      http::Request::Get(http::WithQuery(lookup, {{"id", iOSSystemManager::GetAppID()}}), {.timeout = kStoreTimeout});
  co_await request.Done();
  if (request.Failed()) {
    Log::Error("www error = {}", request.Error());
    // Without a store answer the record already held is announced unchanged.
    onInterfaceFinish(kvInterface);
  } else {
    SetOnlineInterface(request.Text());
  }
}

void InterfaceManager::SetOnlineInterface(const std::string& reply) {
  if (!StoreHasThisVersion(reply)) return onInterfaceFinish(kvInterface);
  Prefs::SetInt(kCheckOnLineKey, 1);
  // The event is not raised here, since IntefaceGet raises it when it ends.
  StartRoutine(IntefaceGet());
}

void InterfaceManager::ReadLast() {
  SetInterface(isUseKVService ? CachedText() : defaultConfigAndroid);
  onInterfaceFinish(kvInterface);
}

void InterfaceManager::SetInterface(std::string text) {
  kvInterface = KestroveInterface::Parse(text);
  if (!kvInterface.errMsg.empty()) {
    // The text is replaced along with the record, so that what is cached below is what was parsed.
    // If the cached text fails too, an empty record is used.
    text = CachedText();
    kvInterface = KestroveInterface::Parse(text);
    if (!kvInterface.errMsg.empty()) kvInterface = {};
  }
  // Only a record with status 1 is cached, so one with another status does not overwrite the last
  // good fallback.
  if (kvInterface.market_reviwed_status == 1) Prefs::SetString(kCacheKey, text);
}

// Until a record has been cached, the built-in configuration stands in.
std::string InterfaceManager::CachedText() const { return Prefs::GetString(kCacheKey, defaultConfigAndroid); }

}  // namespace carbox
