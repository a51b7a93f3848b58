/*
 * Makes a uniquely named temporary folder, throwing if that fails, and swallows errors when
 * deleting it on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace carbox {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "carbox-XXXXXX") {
  if (!mkdtemp(path.data())) throw std::runtime_error("No temporary folder can be made.");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace carbox
