/*
 * Converts spreadsheets to JSON, opens folders on the desktop and encrypts text for addresses.
 * Excel2Json collects the paths and hands each to ConvertSpreadsheet, which reads a sheet, has
 * TableToJson build the records and writes the file. The short encrypt and decrypt fetch key and
 * IV from the settings on each call, then pass them to the long forms.
 */
#include "foundation/devtools/authoring_tools.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/devtools/cipher.h"
#include "engine/devtools/spreadsheet.h"
#include "engine/http/links.h"
#include "engine/http/url.h"

namespace carbox {
namespace {

bool ConvertSpreadsheet(const std::string& path, const std::string& jsonFolder) {
  const std::optional<devtools::Sheet> sheet = devtools::ReadFirstSheet(path);
  // The name becomes a file's, so it must not lead out of the folder.
  if (!sheet || sheet->rows.empty() || sheet->name.find('/') != std::string::npos) {
    Log::Error("{} has no sheet that can be converted", path);
    return false;
  }
  Log::Info("excel:{}", sheet->name);
  const Json document = Json::Object().Set(sheet->name, Excel2Json2Cs::TableToJson(*sheet));
  return Files::Write(jsonFolder + "/" + sheet->name + ".json", document.Dump(2) + "\n");
}

}  // namespace

bool Excel2Json2Cs::Excel2Json(const std::string& _excelPath, const std::string& _jsonPath) {
  std::error_code error;
  // The set sorts the paths, so the order of conversion does not depend on the order in which the
  // directory lists them.
  std::set<std::string> spreadsheets;
  for (const auto& entry : std::filesystem::directory_iterator(_excelPath, error))
    if (entry.path().extension() == ".xlsx") spreadsheets.insert(entry.path());
  if (error) Log::Error("No Directory: {}", _excelPath);
  // Files converted before a failure stay written, and those after it are not tried. A folder
  // without spreadsheets counts as success.
  return !error && std::all_of(spreadsheets.begin(), spreadsheets.end(),
                               [&](const std::string& path) { return ConvertSpreadsheet(path, _jsonPath); });
}

Json Excel2Json2Cs::TableToJson(const devtools::Sheet& dt) {
  Json records = Json::Array();
  for (size_t line = 1; line < dt.rows.size(); ++line) {
    const std::vector<std::string>&columns = dt.rows.front(), &cells = dt.rows[line];
    Json record = Json::Object();
    // The header decides the fields: a row that is too short gets empty text, and cells beyond the
    // header are dropped. Columns id and name with the single cell 7 give "7" and "".
    for (size_t i = 0; i < columns.size(); ++i) record.Set(columns[i], i < cells.size() ? cells[i] : "");
    records.Append(record);
  }
  return records;
}

void OpenFolder::OpenDirectory(const std::string& path) {
  if (path.empty()) return;
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return Log::Error("No Directory: {}", path);
  // An absolute path cannot be taken for an option.
  http::LaunchBrowser(std::filesystem::absolute(path, error));
}

std::string AES::KEY() { return Settings::Text("cipher.key"); }
std::string AES::IV() { return Settings::Text("cipher.iv"); }
std::string AES::encrypt(std::string_view clearText) { return AES_encrypt(clearText, KEY(), IV()); }
std::string AES::decrypt(std::string_view encryptText) { return AES_decrypt(encryptText, KEY(), IV()); }

std::string AES::AES_encrypt(std::string_view Input, std::string_view pkey, std::string_view piv) {
  // Base64 can contain +, / and =, which have meanings of their own in an address, so escaping
  // comes last here and is undone first in AES_decrypt.
  return http::Escape(devtools::ToBase64(devtools::EncryptRijndael256(Input, piv, pkey)));
}

std::string AES::AES_decrypt(std::string_view Input, std::string_view pkey, std::string_view piv) {
  return devtools::DecryptRijndael256(devtools::FromBase64(http::Unescape(Input)), piv, pkey);
}

}  // namespace carbox
