#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"

/// The requests to the real-name service. Names and identity numbers never reach the log.
namespace carbox::AuthUtils {

/// Has the service check a name and number, asking once more if it says that the check is pending.
/// When no readable reply comes, neither action runs.
Routine ViriReq(std::string gameKey, std::string id, std::string name, Action correctCB, Action wrongCB);

/// Reports the start and end of this run. It is for the way out of the program, which it holds up a second at most.
void BehaviorReport(const std::string& gameKey);

}  // namespace carbox::AuthUtils
