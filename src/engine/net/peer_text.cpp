#include "engine/net/peer_text.h"

#include "engine/core/text.h"

namespace carbox::net {

std::string CleanText(std::string_view text, size_t mostCharacters) {
  std::u32string characters = DecodeUtf8(text);
  if (characters.size() > mostCharacters) characters.resize(mostCharacters);
  for (char32_t& c : characters)
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) c = ' ';
  return EncodeUtf8(characters);
}

}  // namespace carbox::net
