#pragma once

#include <string>

namespace carbox {

/// An empty folder that is removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace carbox
