#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace carbox {

/// The operator's activity log of the air drop, and a chat log, as text files in the data folder's "_Log".
namespace LogController {

inline constexpr std::string_view path = "_Log";

/// A blank line, then the entry.
void AppendFreeOnlineActivityLog(std::string_view log);
void AppendFreeOnlineTalkLog(std::string_view userName, std::string_view talk);
/// The local time in full, as the log shows it: "2026年3月6日 20:30:00".
std::string FullTime();

}  // namespace LogController

/// Writes sample entries, for a test scene's buttons.
class LogControllerDemo : public Component {
 public:
  std::string test;
  std::string userName = "Player";

  void AppendFreeOnlineActivityLog() const { LogController::AppendFreeOnlineActivityLog(test); }
  void AppendFreeOnlineTalkLog() const { LogController::AppendFreeOnlineTalkLog(userName, test); }
};

}  // namespace carbox
