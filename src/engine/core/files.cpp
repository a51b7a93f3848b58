/*
 * Finds the asset and data folders, and reads, writes and lists files. The asset folder is settled
 * on first use, whereas the data folder starts from the environment and can be replaced, which
 * later DataPath calls follow. Write and Append share Put, which makes missing folders and logs
 * failures; Write sends its content through a draft first.
 */
#include "engine/core/files.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace carbox::Files {
namespace {

namespace fs = std::filesystem;

const fs::path& AssetFolder() {
  static const fs::path folder = [] {
    std::error_code ignored;
    // For a program at /usr/bin/app this tries /usr/bin/assets, then settles for
    // /usr/share/carbox/assets.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = programFolder / "assets";
    return fs::exists(beside, ignored) ? beside : programFolder.parent_path() / "share/carbox/assets";
  }();
  return folder;
}

std::string DefaultDataFolder() {
  // An empty variable counts as unset. Without HOME as well, the path starts at the current
  // folder.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) return fs::path(dataHome) / "carbox";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/carbox";
}

std::string& TheDataFolder() {
  static std::string folder = DefaultDataFolder();
  return folder;
}

bool Put(const std::string& path, std::string_view content, const char* mode) {
  std::error_code ignored;  // a folder that cannot be made shows when the file is opened
  fs::create_directories(fs::path(path).parent_path(), ignored);
  std::FILE* file = std::fopen(path.c_str(), mode);
  // The content is written as one item, so a result of 1 means that it was taken whole. An item of
  // size 0 would give 0, hence the separate test for empty content.
  const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1);
  // Closing flushes the buffer, so a full disk may show only here. `written` is tested last so
  // that the file is closed even after a failed write.
  if (file && std::fclose(file) == 0 && written) return true;
  Log::Error("{} cannot be written: {}", path, std::strerror(errno));
  return false;
}

}  // namespace

std::string AssetPath(std::string_view path) { return AssetFolder() / path; }
bool AssetExists(std::string_view path) { return Exists(AssetPath(path)); }

std::string ReadAsset(std::string_view path) {
  if (auto content = Read(AssetPath(path))) return std::move(*content);
  throw DataError(fmt::format("assets/{}: the file cannot be read", path));
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
  std::vector<std::string> paths;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(AssetPath(folder), ignored))
    if (entry.is_regular_file() && entry.path().string().ends_with(extension))
      paths.push_back(folder / entry.path().filename());
  // Folder iteration has no set order; sorting makes the result the same on each run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

const std::string& DataFolder() { return TheDataFolder(); }
void SetDataFolder(std::string folder) { TheDataFolder() = std::move(folder); }

std::string DataPath(std::string_view path) {
  // Normalising a path that starts at "/" drops each ".." that would climb above it:
  // "../../a/../b.json" becomes "/b.json", then "b.json" under the data folder.
  return DataFolder() / (fs::path("/") / path).lexically_normal().relative_path();
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  std::string content;
  char block[16384];
  while (const size_t count = std::fread(block, 1, sizeof block, file)) content.append(block, count);
  // The loop ends both at the end of the file and on an error, so this keeps a partial read from
  // passing as the whole content.
  const bool failed = std::ferror(file);
  std::fclose(file);
  return failed ? std::nullopt : std::optional(std::move(content));
}

bool Write(const std::string& path, std::string_view content) {
  // The draft lies in the same folder, so the rename stays within one file system and replaces the
  // old file in a single step. If anything fails before that, the old file is untouched.
  const std::string draft = path + ".new";
  if (Put(draft, content, "wb")) {
    if (std::rename(draft.c_str(), path.c_str()) == 0) return true;
    Log::Error("{} cannot be replaced: {}", path, std::strerror(errno));
  }
  std::remove(draft.c_str());
  return false;
}

bool Append(const std::string& path, std::string_view content) { return Put(path, content, "ab"); }

bool Remove(const std::string& path) {
  std::error_code error;
  // A file that does not exist is no error here, so removing it gives true.
  fs::remove(path, error);
  if (error) Log::Error("{} cannot be removed: {}", path, error.message());
  return !error;
}

}  // namespace carbox::Files
