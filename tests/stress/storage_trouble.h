#pragma once

#include <memory>
#include <string>
#include <vector>

namespace carbox::stress {

/// A small file system of its own over a folder, for as long as this lives: a disk that can be filled, and a folder
/// that can be made read-only even for root.
class SmallDisk {
 public:
  /// None, with the reason in `whyNot`, where this process may not mount one.
  static std::unique_ptr<SmallDisk> Mount(const std::string& folder, int kilobytes, std::string& whyNot);
  SmallDisk(const SmallDisk&) = delete;
  ~SmallDisk();

  /// Takes up every byte that is left, with a file of its own.
  void Fill();
  void Free();
  /// Throws when it cannot, which it cannot while a file on it is open for writing.
  void SetReadOnly(bool readOnly);

 private:
  explicit SmallDisk(std::string folder) : path(std::move(folder)) {}
  std::string path;
};

/// What storage trouble did to the game.
struct StorageReport {
  std::string skipped;  ///< why nothing was tried
  std::vector<std::string> seen, findings;
};

/// The disk fills while the game plays; then it has room again.
void FullDiskWhilePlaying(StorageReport& report);
/// The game starts on a full disk, with and without a save.
void FullDiskAtStart(StorageReport& report);
/// The game starts on a read-only data folder that holds a save.
void ReadOnlyFolderAtStart(StorageReport& report);

/// All of the above, or the reason why they cannot run here.
StorageReport TryStorageTrouble();

}  // namespace carbox::stress
