/*
 * Builds, decodes and checks addresses as plain text. WithQuery joins an address to the output of
 * Encode, which runs names and values through Escape. IsWebAddress is the check that OpenLink and
 * Transfer make before they use an address.
 */
#include "engine/http/url.h"

#include <charconv>

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>

namespace carbox::http {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // Without the cast, a byte above 127 could be formatted as a negative number; "é" in UTF-8
      // gives "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must lie inside the text and be hexadecimal: "%41" becomes "A", but "%4G" and a
    // final "%4" stay as they are.
    const bool escaped =
        text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    plain += escaped ? static_cast<char>(byte) : text[i];
    if (escaped) i += 2;
  }
  return plain;
}

std::string Encode(const Fields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    if (!text.empty()) text += '&';
    text += Escape(name) + '=' + Escape(value);
  }
  return text;
}

std::string WithQuery(std::string_view url, const Fields& query) {
  if (url.empty()) return {};
  return fmt::format("{}{}{}", url, url.find('?') == url.npos ? '?' : '&', Encode(query));
}

std::string WithPath(std::string_view base, std::string_view path) {
  if (base.empty()) return {};
  if (base.ends_with('/')) base.remove_suffix(1);
  return fmt::format("{}{}", base, path);
}

bool IsWebAddress(std::string_view url) {
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
  if (std::any_of(url.begin(), url.end(), isBlankOrControl)) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0) {
      return url[scheme.size()] != '/';
    }
  }
  return false;
}

}  // namespace carbox::http
