/*
 * Keeps events in memory, saves them to a file at intervals and on quitting, and uploads the
 * oldest one. An event leaves the queue only after its request succeeds, so it is retried at a
 * later interval otherwise.
 */
#include "services/analytics/analysis_manager.h"

#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/http/request.h"

namespace carbox {
namespace {

constexpr float kTimeInterval = 4;       ///< s between uploads
constexpr float kSaveTimeInterval = 10;  ///< s between saves

bool IsDue(float& timer, float interval) {
  timer += Time::Delta();
  if (timer <= interval) return false;
  timer = 0;
  return true;
}

}  // namespace

std::string AnalysisManager::FilePath() { return Files::DataPath("/kvAnalysis.txt"); }

void AnalysisManager::Awake() {
  KeepAcrossScenes(Object());
  if (!instance) instance = this;
  LoadItems();
}

void AnalysisManager::Event(std::string id) {
  items.push_back(EventItem::Now(std::move(id)));
  needSave = true;
}

void AnalysisManager::Update() {
  if (IsDue(saveTimer, kSaveTimeInterval)) SaveItems();
  if (IsDue(timer, kTimeInterval)) SendItems();
}

void AnalysisManager::LoadItems() {
  if (!Files::Exists(FilePath())) Files::Write(FilePath(), "");
  items = EventItem::Deserialize(Files::Read(FilePath()).value_or(""));
}

void AnalysisManager::SaveItems() {
  // A failed write leaves needSave set, and the next interval tries again.
  if (needSave) needSave = !Files::Write(FilePath(), EventItem::Serialize(items));
}

void AnalysisManager::SendItems() {
  // `uploading` keeps a second request from starting while the front event is still on its way.
  if (!items.empty() && !uploading) StartRoutine(Request(items.front()));
}

// Takes the event by value, because the queue may reallocate while the routine waits.
Routine AnalysisManager::Request(EventItem item) {
  uploading = true;
  const std::string hostUrl = http::WithPath(Settings::Text("publisher.statisticsHost"), "/shooter/s.php");
  auto request = http::Request::Get(item.GetUrl(hostUrl));
  co_await request.Done();
  uploading = false;
  if (request.Failed()) co_return;
  // New events are only appended, so the front is still the one just sent.
  items.erase(items.begin());
  needSave = true;
}

}  // namespace carbox
