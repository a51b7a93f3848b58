#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace carbox::fuzz {

/// A fuzzer's bytes, taken a piece at a time. Past the end every piece is empty or zero, so a target never reads out
/// of bounds and short inputs still mean something.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : rest(reinterpret_cast<const char*>(data), size) {}

  bool Empty() const { return rest.empty(); }
  uint8_t Byte() {
    if (rest.empty()) return 0;
    const auto byte = static_cast<uint8_t>(rest.front());
    rest.remove_prefix(1);
    return byte;
  }
  /// A number from its bytes, as it lies in memory.
  template <class T>
  T Number() {
    T value{};
    const std::string_view bytes = Take(sizeof value);
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
  }
  /// A piece of up to `longest` bytes, its length given by the two bytes before it.
  std::string_view Piece(size_t longest = 65535) {
    const size_t wanted = std::min<size_t>(Byte() | size_t{Byte()} << 8, longest);
    return Take(wanted);
  }
  std::string_view Take(size_t count) {
    const std::string_view piece = rest.substr(0, count);
    rest.remove_prefix(piece.size());
    return piece;
  }
  /// All that is left.
  std::string_view Rest() { return std::exchange(rest, {}); }

 private:
  std::string_view rest;
};

/// A broken promise of the code under test: reported, then the process ends as a sanitizer's finding would.
[[noreturn]] inline void Violated(const char* what) {
  std::fprintf(stderr, "fuzz target: %s\n", what);
  std::abort();
}

#define FUZZ_CHECK(condition) \
  ((condition) ? void() : ::carbox::fuzz::Violated(#condition " does not hold, at " __FILE__ ":" FUZZ_LINE(__LINE__)))
#define FUZZ_LINE(line) FUZZ_LINE_TEXT(line)
#define FUZZ_LINE_TEXT(line) #line

}  // namespace carbox::fuzz
