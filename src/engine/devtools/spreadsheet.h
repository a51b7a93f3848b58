#pragma once

#include <optional>
#include <string>
#include <vector>

namespace carbox::devtools {

/// A sheet's cells as text. A row ends with its last cell; one that is left out before that is empty.
struct Sheet {
  std::string name;
  std::vector<std::vector<std::string>> rows;
};

/// The first sheet of an .xlsx file; none when the file is no such thing or has no sheet.
std::optional<Sheet> ReadFirstSheet(const std::string& path);

}  // namespace carbox::devtools
