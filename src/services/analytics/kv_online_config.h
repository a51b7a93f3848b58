#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/routine.h"

namespace carbox {

/// The values that the publisher may tune. The game does not start their download, so every reader's default holds.
class KVOnlineConfig {
 public:
  using Parameters = std::map<std::string, std::string, std::less<>>;

  /// Empty when there is no such parameter.
  static std::string GetConfigParam(std::string_view key);
  static Parameters& GetConfigParams();
  /// The parameters of a reply or of the cached copy; none unless `text` is a JSON object.
  static std::optional<Parameters> ParseParameters(std::string_view text);

  /// Downloads the parameters, or takes the last ones when that fails; then sets up the house adverts.
  static Routine requestData();
};

}  // namespace carbox
