/*
 * Splits a script line into words and reads arguments as numbers or choices, reporting bad input
 * as CommandError.
 */
#include "engine/app/pilot_command.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace carbox {

// Quotes may start inside a word, so a"b c"d is the one word "ab cd", and a bare "" is an empty
// word. A backslash takes the next character as it is, except within single quotes or at the end
// of the line. A "#" starts a comment only where a word would begin, so a line with nothing but a
// comment counts as empty.
PilotCommand::PilotCommand(std::string_view line) {
  bool inWord = false;
  char quote = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (!quote && (c == ' ' || c == '\t' || c == '\r')) {
      inWord = false;
      continue;
    }
    if (!inWord && c == '#') break;
    if (!std::exchange(inWord, true)) words.emplace_back();

    if (c == '\\' && quote != '\'' && i + 1 < line.size())
      words.back() += line[++i];
    else if (quote ? c == quote : c == '"' || c == '\'')
      quote = quote ? 0 : c;
    else
      words.back() += c;
  }
  if (quote) throw CommandError("a quote is not closed");
  if (words.empty()) throw CommandError("the line is empty");
}

// Both bounds are allowed values.
float PilotCommand::Number(size_t index, float low, float high) const {
  const std::optional<float> number = ParseFloat(Text(index));
  if (!number || *number < low || *number > high)
    throw CommandError(fmt::format("\"{}\" is not a number from {} to {}", Text(index), low, high));
  return *number;
}

size_t PilotCommand::Choice(size_t index, std::initializer_list<std::string_view> choices) const {
  const auto found = std::find(choices.begin(), choices.end(), Text(index));
  if (found == choices.end())
    throw CommandError(fmt::format("\"{}\" is not one of {}", Text(index), fmt::join(choices, ", ")));
  return found - choices.begin();
}

}  // namespace carbox
