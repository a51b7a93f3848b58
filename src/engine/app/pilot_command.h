#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace carbox {

/// A command that cannot be carried out. It fails that command and leaves the game running.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One line of a pilot script, split into words as a shell would. Everything here throws CommandError.
class PilotCommand {
 public:
  explicit PilotCommand(std::string_view line);

  const std::string& Name() const { return words.front(); }
  size_t ArgumentCount() const { return words.size() - 1; }

  // Arguments count from 0.
  const std::string& Text(size_t index) const { return words.at(index + 1); }
  float Number(size_t index, float low, float high) const;
  /// The place of the argument among `choices`.
  size_t Choice(size_t index, std::initializer_list<std::string_view> choices) const;

 private:
  std::vector<std::string> words;
};

}  // namespace carbox
