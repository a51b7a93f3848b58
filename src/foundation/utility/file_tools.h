#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace carbox {

/// Text files "FOLDER/NAME.txt" under the data folder. Folders are made as needed; a failure is logged and gives false.
namespace TxtWriteAndRead {

bool WriteText(std::string_view filePath, std::string_view fileName, std::string_view txtText);
bool AppendText(std::string_view filePath, std::string_view fileName, std::string_view txtText);
/// The text asset at `filePath` (without ".txt"); empty when there is none.
std::string ReadTxt(std::string_view filePath);

}  // namespace TxtWriteAndRead

/// The asset folder, for development tools.
namespace FileUtils {

/// The folder that holds assets/.
std::string GetProjectPath();
/// Every "*.EXTENSION" in an asset folder and the folders below it, sorted.
std::vector<std::string> GetAllFiles(std::string_view directory, std::string_view extension);
/// Only an editor could load assets by folder, so a built game finds none.
template <class T>
std::vector<T> LoadAssetsAtDirectory(std::string_view /*directory*/, std::string_view /*extension*/) {
  return {};
}

}  // namespace FileUtils

inline namespace Tovra {
inline namespace Utility {

/// Whole files as bytes: Load and Save under the data folder, Load2 and Save2 by full path.
namespace Tools {

inline constexpr bool fileAccess = true;

std::optional<std::string> Load(std::string_view fileName);
std::optional<std::string> Load2(const std::string& path);
/// Saving none deletes the file.
bool Save(std::string_view fileName, std::optional<std::string_view> bytes);
bool Save2(const std::string& path, std::optional<std::string_view> bytes);

}  // namespace Tools
}  // namespace Utility
}  // namespace Tovra
}  // namespace carbox
