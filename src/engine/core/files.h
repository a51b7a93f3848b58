#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The two folders that the game uses: its assets, which it only reads, and the player's data folder.
namespace carbox::Files {

std::string AssetPath(std::string_view path);
bool AssetExists(std::string_view path);
/// Throws DataError when the file cannot be read.
std::string ReadAsset(std::string_view path);
/// The paths of the files in an asset folder that end in `extension` (".json"), sorted, ready for ReadAsset.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension = {});

/// `$XDG_DATA_HOME/carbox`, unless another has been set.
const std::string& DataFolder();
void SetDataFolder(std::string folder);
/// A place under the data folder. Leading slashes and ".." cannot lead out of it.
std::string DataPath(std::string_view path);

// These take whole paths. Writing creates missing folders; a failure is logged and gives false.
bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
/// The file holds either all of the old content or all of the new, whatever happens.
bool Write(const std::string& path, std::string_view content);
bool Append(const std::string& path, std::string_view content);
bool Remove(const std::string& path);

}  // namespace carbox::Files
