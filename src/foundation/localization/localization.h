#pragma once

#include <string>
#include <string_view>

/// The localisation table. Its keys are the Chinese texts; another language is assets/localization/NAME.json.
namespace carbox::Localization {

inline constexpr std::string_view kChinese = "Chinese";
inline constexpr std::string_view kEnglish = "English";

/// The setting "language" until another is set; Chinese by default.
const std::string& CurrentLanguage();
/// A language without a table is logged and changes nothing.
void SetCurrentLanguage(std::string_view language);

/// The key itself when the table has no entry for it.
std::string Get(std::string_view key);
/// The same with `value` in place of "{0}".
std::string Format(std::string_view key, std::string_view value);

}  // namespace carbox::Localization
