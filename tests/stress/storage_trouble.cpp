/*
 * Runs the real game on a tiny tmpfs disk that is filled or made read-only, and notes whether the
 * game says so and keeps its save. Each scenario mounts a disk of its own through a Rig, brings on
 * the trouble, and then reads the save itself as well as the screen or the exit message. Breaches
 * go into the report's findings and right answers into seen; a refused mount fills skipped, which
 * ends the run.
 */
#include "stress/storage_trouble.h"

#include <fmt/format.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "stress/kills.h"
#include "support/journey_steps.h"

namespace carbox::stress {
namespace {

constexpr int kDiskKilobytes = 2048;
constexpr auto kFiller = "/filler";
constexpr const char* kCantSave = "进度暂时无法保存";

// Gives -1 for a key that the save lacks, apart from a stored 0; the ownership checks treat both
// as not bought. A value of another type makes std::get throw.
int64_t StoredWhole(const StoredPrefs& prefs, const std::string& key) {
  const auto found = prefs.find(key);
  return found == prefs.end() ? -1 : std::get<int64_t>(found->second);
}

/// The pilot on `folder`, to its first frame; gives its exit code and what it wrote on standard error.
std::pair<int, std::string> StartOn(const std::string& folder, const std::string& logFile) {
  Process game("carbox-pilot", {"--data-dir", folder}, logFile);
  game.WriteLine("step 1");
  game.ReadLine();
  const int exitCode = game.Finish();
  return {exitCode, game.Log()};
}

// Takes off one newline at the end, then wants a full stop and no further line: "The disk is
// full.\n" passes, while two lines or silence do not.
bool IsOneSentence(const std::string& text) {
  const std::string line = text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
  return !line.empty() && line.find('\n') == std::string::npos && line.ends_with('.');
}

/// A save with a little progress, written by the game itself.
void PlayALittle(Player& player) {
  player.StorePref("HavePrivacty", 1);
  // Pays for the car at 8000 and leaves 1000, so 9000 in a save means unpaid and 1000 means paid.
  player.StorePref("PlayerMoney", 9000);
  EnterMenu(player);
}

/// Shows the first classic car, which costs 8000.
void BrowseClassics(Player& player) {
  player.Tap("@CarShopButton");
  player.Tap("@TypeJingDian");
  player.Step(1);
}

/// A player whose data folder is a small disk of its own, with the logs beside it.
struct Rig {
  // Has to come first: folder and log are built from it, and destruction in reverse order unmounts
  // the disk before the player goes. The scenarios unpack the members in this order.
  Player player;
  // The log lies outside the disk, so it can still be written when the disk is full or read-only.
  std::string folder = player.DataFolder() + "/disk", log = player.DataFolder() + "/start.log";
  std::unique_ptr<SmallDisk> disk;  ///< unmounted before the player's folder goes
};

/// None, with the reason in the report, where no disk can be mounted.
std::unique_ptr<Rig> Mount(StorageReport& report) {
  auto rig = std::make_unique<Rig>();
  std::string whyNot;
  rig->disk = SmallDisk::Mount(rig->folder, kDiskKilobytes, whyNot);
  // The comma stores the reason first and then returns null, on which the scenarios leave at once.
  if (!rig->disk) return report.skipped = whyNot, nullptr;
  rig->player.UseDataFolder(rig->folder);
  return rig;
}

/// The game started on `folder` must refuse in one plain sentence that holds `reason`.
void ExpectRefusal(StorageReport& report, const std::string& what, const std::string& folder, const std::string& log,
                   std::string_view reason) {
  const auto [exitCode, said] = StartOn(folder, log);
  if (exitCode == 0)
    report.findings.push_back(fmt::format("{}: the game starts as if it could save", what));
  else if (!IsOneSentence(said) || said.find(reason) == std::string::npos)
    report.findings.push_back(fmt::format("{}: the game ends with code {} and says \"{}\"", what, exitCode, said));
  else
    report.seen.push_back(fmt::format("{}: exit code {}, \"{}\"", what, exitCode, Trim(said)));
}

}  // namespace

std::unique_ptr<SmallDisk> SmallDisk::Mount(const std::string& folder, int kilobytes, std::string& whyNot) {
  std::filesystem::create_directories(folder);
  const std::string size = fmt::format("size={}k", kilobytes);
  if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) != 0) {
    whyNot = fmt::format("a small file system cannot be mounted here ({}); that takes root in a system that allows it",
                         std::strerror(errno));
    return nullptr;
  }
  return std::unique_ptr<SmallDisk>(new SmallDisk(folder));
}

// MNT_DETACH takes the disk out of the tree even while a game still has files open on it, as when
// a scenario ends by an exception.
SmallDisk::~SmallDisk() { umount2(path.c_str(), MNT_DETACH); }

void SmallDisk::Fill() {
  std::ofstream filler(path + kFiller, std::ios::binary | std::ios::app);
  const std::string block(4096, 'x');
  // The flush hands each block to the system at once, so that a full disk fails the stream here
  // instead of staying hidden in its buffer.
  while (filler.write(block.data(), block.size()) && filler.flush()) {
  }
  // The last bytes that a block would not take.
  std::ofstream last(path + kFiller, std::ios::binary | std::ios::app);
  // The first stream is in its failed state and would refuse further writes, hence a new one that
  // appends byte by byte.
  while (last.put('x') && last.flush()) {
  }
}

void SmallDisk::Free() { std::filesystem::remove(path + kFiller); }

void SmallDisk::SetReadOnly(bool readOnly) {
  // A remount sets these flags afresh, so the two from the first mount are repeated; the size is
  // not given and stays as it was.
  const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
  if (mount("tmpfs", path.c_str(), "tmpfs", flags, nullptr) != 0)
    throw std::runtime_error(fmt::format("{} cannot be remounted: {}", path, std::strerror(errno)));
}

void FullDiskWhilePlaying(StorageReport& report) {
  const auto rig = Mount(report);
  if (!rig) return;
  auto& [player, folder, log, disk] = *rig;
  PlayALittle(player);

  BrowseClassics(player);
  disk->Fill();
  player.Tap("@BuyButton");
  player.Step(1);
  if (!player.Sees(kCantSave))
    report.findings.push_back("a purchase on a full disk brings no message that the progress cannot be saved");
  else
    report.seen.push_back(fmt::format("a full disk while playing: \"{}\" is shown", kCantSave));
  // The file must still hold the old state, 9000 and no car; a missing car entry reads as -1 and
  // is fine.
  const StoredPrefs full = ReadSave(folder);
  if (StoredWhole(full, "PlayerMoney") != 9000 || StoredWhole(full, "CarHaveBuypebble") > 0)
    report.findings.push_back(fmt::format("on a full disk the save changed to {} money and car {}",
                                          StoredWhole(full, "PlayerMoney"), StoredWhole(full, "CarHaveBuypebble")));

  // With room again the game writes what it kept, payment and car together.
  disk->Free();
  using WallClock = std::chrono::steady_clock;
  // Each round gives the game half a simulated second and a tenth of a real one; ten real seconds
  // bound the wait.
  const auto deadline = WallClock::now() + std::chrono::seconds(10);
  StoredPrefs later;
  do {
    player.Step(0.5f);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    later = ReadSave(folder);
  } while (StoredWhole(later, "CarHaveBuypebble") <= 0 && WallClock::now() < deadline);
  // Both values come from the same read, so a car stored ahead of its payment would show here as
  // 9000 and 1.
  if (StoredWhole(later, "PlayerMoney") != 1000 || StoredWhole(later, "CarHaveBuypebble") != 1)
    report.findings.push_back(fmt::format("with room again the save holds {} money and car {}, not 1000 and 1",
                                          StoredWhole(later, "PlayerMoney"), StoredWhole(later, "CarHaveBuypebble")));
  else
    report.seen.push_back("with room again the purchase is stored, payment and car together");
  player.Quit();
}

void FullDiskAtStart(StorageReport& report) {
  const auto rig = Mount(report);
  if (!rig) return;
  auto& [player, folder, log, disk] = *rig;
  // The pass without a save comes first, while the disk has never held one. The second has to free
  // the room again before the game can store its progress.
  for (const bool withSave : {false, true}) {
    const char* what = withSave ? "a full disk that holds a save" : "an empty full disk";
    if (withSave) {
      disk->Free();
      PlayALittle(player);
      player.Quit();
    }
    disk->Fill();
    ExpectRefusal(report, what, folder, log, "the disk is full");
    if (withSave) {
      disk->Free();
      const StoredPrefs kept = ReadSave(folder);
      if (StoredWhole(kept, "PlayerMoney") != 9000)
        report.findings.push_back(
            fmt::format("{}: the save's money became {}", what, StoredWhole(kept, "PlayerMoney")));
    }
  }
}

void ReadOnlyFolderAtStart(StorageReport& report) {
  const auto rig = Mount(report);
  if (!rig) return;
  auto& [player, folder, log, disk] = *rig;
  PlayALittle(player);
  player.Quit();
  const std::string before = Files::Read(folder + "/save.db").value_or("");

  // Needs the quit above, since a file still open for writing would make the remount fail and
  // SetReadOnly throw.
  disk->SetReadOnly(true);
  ExpectRefusal(report, "a read-only data folder", folder, log, "cannot be written");
  if (Files::Read(folder + "/save.db").value_or("") != before)
    report.findings.push_back("a read-only data folder: the save changed");
  disk->SetReadOnly(false);
  if (StoredWhole(ReadSave(folder), "PlayerMoney") != 9000)
    report.findings.push_back("a read-only data folder: the save lost its money");
}

StorageReport TryStorageTrouble() {
  StorageReport report;
  for (void (*trouble)(StorageReport&) : {FullDiskWhilePlaying, FullDiskAtStart, ReadOnlyFolderAtStart}) {
    trouble(report);
    if (!report.skipped.empty()) break;
  }
  return report;
}

}  // namespace carbox::stress
