#pragma once

#include <unistd.h>

#include <chrono>
#include <fstream>

namespace carbox {

/// The wall-clock time that `work` takes.
double MillisecondsOf(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The memory that the process holds now.
inline double ResidentMb() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace carbox
