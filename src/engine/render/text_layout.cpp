/*
 * Turns marked-up UTF-8 text into glyphs with a line and a position. Tokenize cuts the text into
 * characters and tags, and the public functions differ only in what they do with each token, so
 * they agree on what counts as a tag. For a layout, the characters go one by one to LineBreaker,
 * which places each at the pen and, when a line overflows, moves the glyphs since the last
 * possible break to the next line.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <charconv>

namespace carbox {
namespace {

/// A character or a tag.
struct Token {
  enum Kind { Character, BeginColor, EndColor, BeginBold, EndBold };
  Kind kind = Character;
  size_t bytes = 1;
  char32_t character = 0;
  Color color = {};
};

std::optional<Color> ParseTagColor(std::string_view name) {
  static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"red", "#FF5A52"},   {"green", "#4CD980"}, {"blue", "#4DA6FF"},  {"yellow", "#FFE04D"},
      {"white", "#FFFFFF"}, {"black", "#000000"}, {"orange", "#FFA526"}};
  for (const auto& [word, code] : kNamed) {
    if (name == word) name = code;
  }
  if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return {};
  uint32_t bits = 0;
  const char* end = name.data() + name.size();
  if (std::from_chars(name.data() + 1, end, bits, 16).ptr != end) return {};
  // Six digits get full alpha appended, so both forms read alike below: #FFA526 becomes
  // 0xFFA526FF, with red in the top byte.
  if (name.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Token> ReadTag(std::string_view text) {
  // In bytes, with both brackets. The longest valid tag, a colour with alpha, takes 17; a `<` with
  // no `>` in reach is read as plain text.
  constexpr size_t kLongestTag = 20;
  const size_t close = text.substr(0, kLongestTag).find('>');
  if (close == std::string_view::npos) return {};
  const std::string_view tag = text.substr(1, close - 1);
  if (tag == "/color") return Token{Token::EndColor, close + 1};
  if (tag == "b") return Token{Token::BeginBold, close + 1};
  if (tag == "/b") return Token{Token::EndBold, close + 1};
  constexpr std::string_view kColor = "color=";
  if (!tag.starts_with(kColor)) return {};
  if (const auto color = ParseTagColor(tag.substr(kColor.size())))
    return Token{Token::BeginColor, close + 1, 0, *color};
  return {};
}

Token ReadCharacter(std::string_view text) {
  // A broken sequence uses up a single byte, so reading goes on at the next one and Tokenize
  // always advances.
  constexpr Token kBroken{Token::Character, 1, U'\uFFFD'};
  const auto lead = static_cast<uint8_t>(text[0]);
  if (lead < 0x80) return {Token::Character, 1, lead};
  const size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC0 || bytes > text.size()) return kBroken;
  // The mask keeps the payload bits of the lead byte, and each later byte adds six. E4 B8 AD has
  // three bytes, so the mask is 0x0F and the result 0x4E2D.
  char32_t character = lead & (0x7F >> bytes);
  for (size_t i = 1; i < bytes; ++i) {
    if ((text[i] & 0xC0) != 0x80) return kBroken;
    character = character << 6 | (text[i] & 0x3F);
  }
  return {Token::Character, bytes, character};
}

/// Calls `visit(token, its bytes)` for each token.
template <class Visit>
void Tokenize(std::string_view text, bool tags, Visit visit) {
  while (!text.empty()) {
    const std::optional<Token> tag = tags && text[0] == '<' ? ReadTag(text) : std::nullopt;
    const Token token = tag ? *tag : ReadCharacter(text);
    visit(token, text.substr(0, token.bytes));
    text.remove_prefix(token.bytes);
  }
}

/// Chinese breaks anywhere but next to some punctuation; other words break after a space.
bool CanBreakBetween(char32_t before, char32_t after) {
  // The space is in this list so that a line breaks after it and not before it.
  constexpr std::u32string_view kNeverFirst = U" ，。、！？：；）》”’】…%,.!?:;)";
  constexpr std::u32string_view kNeverLast = U"（《“‘【(";
  constexpr char32_t kFirstWide = 0x2E80;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U' ' || before >= kFirstWide || after >= kFirstWide;
}

class LineBreaker {
 public:
  explicit LineBreaker(float wrapWidth) : wrapWidth(wrapWidth) {}

  void Add(PlacedGlyph glyph) {
    auto& glyphs = layout.glyphs;
    if (glyph.character == U'\n') return BreakAt(glyphs.size());
    if (glyph.character < U' ') return;
    if (glyphs.size() > lineStart && CanBreakBetween(glyphs.back().character, glyph.character)) {
      lastBreak = glyphs.size();
    }
    const float advance = Font::Get(glyph.weight).Advance(glyph.character);
    // A space may run past the edge, and a glyph too wide for any line still gets placed on an
    // empty one. With width 5 and advances of 1, the `e` of "ab cdef" overflows: the line ends
    // before `c`, `c` and `d` move to 0 and 1, and `e` lands at 2.
    if (wrapWidth > 0 && pen + advance > wrapWidth && glyphs.size() > lineStart && glyph.character != U' ') {
      BreakAt(lastBreak > lineStart ? lastBreak : glyphs.size());
    }
    glyph.x = pen;
    glyph.line = static_cast<int>(layout.lineWidths.size());
    glyphs.push_back(glyph);
    pen += advance;
  }

  TextLayout Finish() {
    // Closes the last line, so even empty text has one width and the maximum below exists. The
    // layout is moved out, so this may be called only once.
    BreakAt(layout.glyphs.size());
    layout.width = *std::max_element(layout.lineWidths.begin(), layout.lineWidths.end());
    return std::move(layout);
  }

 private:
  /// Ends the line before glyph `first`, and moves what follows to the next.
  void BreakAt(size_t first) {
    auto& glyphs = layout.glyphs;
    const float width = first < glyphs.size() ? glyphs[first].x : pen;
    layout.lineWidths.push_back(width);
    for (size_t i = first; i < glyphs.size(); ++i) {
      glyphs[i].x -= width;
      ++glyphs[i].line;
    }
    pen -= width;
    lineStart = first;
  }

  TextLayout layout;
  float wrapWidth;
  float pen = 0;
  size_t lineStart = 0;
  size_t lastBreak = 0;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextLayoutOptions& options) {
  LineBreaker lines(options.wrapWidth);
  std::vector<Color> colors;
  bool bold = false;
  Tokenize(text, options.tags, [&](const Token& token, std::string_view) {
    // Colours nest, so closing one brings back the one around it, and a surplus closing tag is
    // ignored. Bold is a single switch that any closing tag turns off.
    if (token.kind == Token::BeginColor) colors.push_back(token.color);
    if (token.kind == Token::EndColor && !colors.empty()) colors.pop_back();
    if (token.kind == Token::BeginBold || token.kind == Token::EndBold) bold = token.kind == Token::BeginBold;
    if (token.kind != Token::Character) return;
    lines.Add({token.character, bold ? FontWeight::Bold : options.weight,
               colors.empty() ? std::nullopt : std::optional(colors.back())});
  });
  return lines.Finish();
}

std::string StripTags(std::string_view text) {
  std::string plain;
  Tokenize(text, true, [&](const Token& token, std::string_view bytes) {
    if (token.kind == Token::Character) plain += bytes;
  });
  return plain;
}

std::string FirstCharacters(std::string_view text, int count) {
  std::string start;
  Tokenize(text, true, [&](const Token& token, std::string_view bytes) {
    // Tags are kept even after the cut, so what was opened is still closed: two characters of
    // `a<b>bc</b>` give `a<b>b</b>`. The count goes down for characters only.
    if (token.kind != Token::Character || count-- > 0) start += bytes;
  });
  return start;
}

// Spaces and line breaks count too, as they do in FirstCharacters, so this count passed there
// gives the whole text.
int CountShownCharacters(std::string_view text) {
  int count = 0;
  Tokenize(text, true, [&](const Token& token, std::string_view) { count += token.kind == Token::Character; });
  return count;
}

}  // namespace carbox
