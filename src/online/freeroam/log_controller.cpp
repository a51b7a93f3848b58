/*
 * Appends the activity and chat entries to two text files through one helper, which makes the
 * folder on demand, so callers need no setup and get no error back.
 */
#include "online/freeroam/log_controller.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "foundation/utility/file_tools.h"
#include "online/online_resources.h"

namespace carbox::LogController {
namespace {

// Runs for each piece of an entry; a folder that already exists is no error.
void Append(std::string_view file, std::string_view text) {
  std::error_code ignored;
  std::filesystem::create_directories(Files::DataPath(std::string(path)), ignored);
  TxtWriteAndRead::AppendText(path, file, text);  // a failed write loses the entry, and nothing else
}

}  // namespace

// Only the time is padded to two digits: 8:05:09 shows as 08:05:09, but March stays 3.
std::string FullTime() {
  const DateTime now = Clock::Local();
  return fmt::format("{}年{}月{}日 {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

void AppendFreeOnlineActivityLog(std::string_view log) {
  Append("ActivityLog", "\n\n");
  Append("ActivityLog", log);
}

void AppendFreeOnlineTalkLog(std::string_view userName, std::string_view talk) {
  for (const std::string& piece :
       {std::string("\n"), std::string("\n"), FullTime(), std::string("\n"),
        online::Printable(userName) + " : " + online::Printable(talk)})
    Append("FreeOnlineTalkLog", piece);
}

}  // namespace carbox::LogController
