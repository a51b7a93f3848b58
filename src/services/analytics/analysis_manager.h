#pragma once

#include "engine/core/game_object.h"
#include "services/analytics/event_item.h"

namespace carbox {

/// The publisher's own statistics: a queue of events that survives restarts and is uploaded one event at a time.
class AnalysisManager : public Component {
 public:
  /// The first to wake.
  static AnalysisManager* Instance() { return instance.Get(); }
  static std::string FilePath();

  void Event(std::string id);
  const std::vector<EventItem>& Items() const { return items; }

  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override { SaveItems(); }

 private:
  void LoadItems();
  void SaveItems();
  void SendItems();
  Routine Request(EventItem item);

  static inline Ref<AnalysisManager> instance;

  std::vector<EventItem> items;  ///< oldest first
  bool needSave = false;
  bool uploading = false;
  float timer = 0, saveTimer = 0;
};

}  // namespace carbox
