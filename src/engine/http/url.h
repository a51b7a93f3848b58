#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace carbox::http {

/// Names and values of a query or a form, in the order in which they are sent.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

/// Decodes every "%XX", and leaves all else as it stands.
std::string Unescape(std::string_view text);

/// "a=1&b=2", with names and values escaped.
std::string Encode(const Fields& fields);

/// `url` with `query` appended; an empty `url` (an address that was never set) stays empty.
std::string WithQuery(std::string_view url, const Fields& query);

/// `base` followed by `path`, which begins with a slash; an empty `base` stays empty.
std::string WithPath(std::string_view base, std::string_view path);

/// Whether `url` is an http or https address with a host and without blanks or control characters.
bool IsWebAddress(std::string_view url);

}  // namespace carbox::http
