#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace carbox {

/// One of the programs in the build folder (or a system program, given by its full path), running with pipes on its input and output and its log in a file.
/// It is killed with this object, and with the test if that crashes.
class Process {
 public:
  Process(const std::string& program, const std::vector<std::string>& arguments, std::string logFile);
  Process(const Process&) = delete;
  ~Process();

  int Id() const { return pid; }
  void WriteLine(const std::string& line);
  /// None once the program has closed its output.
  std::optional<std::string> ReadLine();
  std::string Log() const;

  /// Closes its input and waits. Gives the exit code, or 128 plus the signal that ended it.
  int Finish();
  /// SIGKILL: it gets no chance to tidy up.
  void Kill();

 private:
  std::string logPath;
  int pid = 0;
  std::optional<int> exitCode;
  std::FILE *input = nullptr, *output = nullptr;
};

}  // namespace carbox
