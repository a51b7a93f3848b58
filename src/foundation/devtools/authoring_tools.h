#pragma once

#include <string>
#include <string_view>

namespace carbox {

class Json;
namespace devtools {
struct Sheet;
}

/// Turns designers' spreadsheets into JSON.
namespace Excel2Json2Cs {

/// Writes the first sheet of each .xlsx file in `_excelPath` to "SHEET.json" in `_jsonPath`, as `{"SHEET": [rows]}`.
/// Stops with false at a file that has no sheet or no rows, or cannot be written.
bool Excel2Json(const std::string& _excelPath, const std::string& _jsonPath);
/// An object for each row after the first, which names the columns. All values are text.
Json TableToJson(const devtools::Sheet& dt);

}  // namespace Excel2Json2Cs

namespace OpenFolder {

/// Shows a folder in the desktop's file manager.
void OpenDirectory(const std::string& path);

}  // namespace OpenFolder

/// Encrypts texts for use in addresses. Despite the name it is Rijndael with a 256-bit block. Input that cannot be used
/// throws std::invalid_argument.
namespace AES {

/// The settings "cipher.key" and "cipher.iv", 32 characters each.
std::string KEY();
std::string IV();

std::string encrypt(std::string_view clearText);
std::string decrypt(std::string_view encryptText);
/// The two are crossed, and texts encrypted so far depend on it: `piv` is the cipher's key, and `pkey` its IV.
std::string AES_encrypt(std::string_view Input, std::string_view pkey, std::string_view piv);
std::string AES_decrypt(std::string_view Input, std::string_view pkey, std::string_view piv);

}  // namespace AES
}  // namespace carbox
