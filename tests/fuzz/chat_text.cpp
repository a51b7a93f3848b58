// Other players' words: chat messages and nicknames, in any bytes, as the game lays them out on screen (with and
// without colour tags, wrapped or not), types them out, cuts them and writes them to the log.
#include "engine/core/text.h"
#include "engine/render/text_layout.h"
#include "fuzz_input.h"
#include "online/online_resources.h"

using namespace carbox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const uint8_t choice = input.Byte();
  const std::string_view text = input.Rest();

  const std::u32string characters = DecodeUtf8(text);
  FUZZ_CHECK(static_cast<size_t>(CharacterCount(text)) == characters.size());
  FUZZ_CHECK(DecodeUtf8(EncodeUtf8(characters)) == characters);
  Substring(text, choice % 7, choice % 13);

  const TextLayout layout = LayOutText(
      text, {.weight = choice & 1 ? FontWeight::Bold : FontWeight::Regular, .wrapWidth = (choice >> 1) % 4 * 3.5f,
             .tags = (choice & 8) != 0});
  FUZZ_CHECK(!layout.lineWidths.empty());
  for (const PlacedGlyph& glyph : layout.glyphs) {
    FUZZ_CHECK(glyph.line >= 0 && static_cast<size_t>(glyph.line) < layout.lineWidths.size());
    FUZZ_CHECK(std::isfinite(layout.Pen(glyph, 0.5f).x));
  }
  const int shown = CountShownCharacters(text);
  FUZZ_CHECK(shown >= 0);
  FUZZ_CHECK(CountShownCharacters(FirstCharacters(text, choice % 16)) <= std::max(shown, choice % 16));
  StripTags(text);
  FUZZ_CHECK(CharacterCount(online::Printable(text)) <= 200);
  return 0;
}
