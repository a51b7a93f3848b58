/*
 * Reads and writes whole files through the engine's file layer. Text output and the named Load and
 * Save resolve their names under the data path, while ReadTxt and the FileUtils functions look
 * among the assets. Loading gives none for a missing file, so it can be told from an empty one.
 */
#include "foundation/utility/file_tools.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace carbox {
namespace {

std::string TextPath(std::string_view folder, std::string_view name) {
  return Files::DataPath(fmt::format("{}/{}.txt", folder, name));
}

}  // namespace

bool TxtWriteAndRead::WriteText(std::string_view filePath, std::string_view fileName, std::string_view txtText) {
  return Files::Write(TextPath(filePath, fileName), txtText);
}

bool TxtWriteAndRead::AppendText(std::string_view filePath, std::string_view fileName, std::string_view txtText) {
  return Files::Append(TextPath(filePath, fileName), txtText);
}

std::string TxtWriteAndRead::ReadTxt(std::string_view filePath) {
  const std::string asset = fmt::format("{}.txt", filePath);
  return Files::AssetExists(asset) ? Files::ReadAsset(asset) : "";
}

// Folds the ".." by text alone, without touching the disk: "/game/assets/.." becomes "/game/".
std::string FileUtils::GetProjectPath() { return std::filesystem::path(Files::AssetPath("..")).lexically_normal(); }

std::vector<std::string> FileUtils::GetAllFiles(std::string_view directory, std::string_view extension) {
  std::vector<std::string> paths;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code missingFolder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::AssetPath(directory), missingFolder))
    if (entry.is_regular_file() && entry.path().extension() == fmt::format(".{}", extension))
      paths.push_back(entry.path());
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::optional<std::string> Tools::Load(std::string_view fileName) { return Load2(Files::DataPath(fileName)); }

std::optional<std::string> Tools::Load2(const std::string& path) {
  return Files::Exists(path) ? Files::Read(path) : std::nullopt;
}

bool Tools::Save(std::string_view fileName, std::optional<std::string_view> bytes) {
  const std::string path = Files::DataPath(fileName);
  Log::Info("path = {}", path);
  return Save2(path, bytes);
}

bool Tools::Save2(const std::string& path, std::optional<std::string_view> bytes) {
  // Deleting a file that does not exist counts as success. Empty bytes are not none: they write an
  // empty file.
  return bytes ? Files::Write(path, *bytes) : !Files::Exists(path) || Files::Remove(path);
}

}  // namespace carbox
