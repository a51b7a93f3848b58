#pragma once

#include <string>
#include <string_view>

// All of these throw std::invalid_argument for input that they cannot use.
namespace carbox::devtools {

/// Rijndael with a 256-bit block, in CBC mode with PKCS#7 padding. Key and IV are 32 bytes each.
std::string EncryptRijndael256(std::string_view clear, std::string_view key, std::string_view iv);
std::string DecryptRijndael256(std::string_view encrypted, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace carbox::devtools
