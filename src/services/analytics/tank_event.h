#pragma once

#include "services/latest_instance.h"

namespace carbox {

/// Reports the start of a run and numbered levels: to the analytics service, or overseas to the publisher.
/// The online parameter "UMClose" does not apply to it.
class TankEvent : public LatestInstance<TankEvent> {
 public:
  void EventStartLevel(int level);
  void EventLevelEnd(int level, bool isWin);

  void Start() override;

 private:
  Routine ReportOverseas(std::string position, int number, int status);

  static inline bool firstGame = true;
};

}  // namespace carbox
