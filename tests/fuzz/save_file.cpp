// The save file itself, in any state that a crash, a full disk, an old version or an editor can leave it: whatever its
// bytes, opening it gives the stored values, or moves it aside and starts afresh, or fails with one plain sentence.
// What the game then writes is there when the save is opened again.
#include <stdlib.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/save_file.h"
#include "fuzz_input.h"

using namespace carbox;

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    char name[] = "/tmp/carbox-fuzz-XXXXXX";
    return std::string(mkdtemp(name));
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Log::Redirect([](Log::Level, std::string_view) {}), true);
  (void)quiet;
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
  FUZZ_CHECK(Files::Write(Folder() + "/save.db", {reinterpret_cast<const char*>(data), size}));

  World world;
  bool failedToWrite = false;
  {
    SaveFile save;
    try {
      save.Open(Folder());
    } catch (const std::runtime_error&) {
      return 0;  // a save that can be neither read nor moved aside
    }
    save.writeFailed.Subscribe(save, [&](const std::string&) { failedToWrite = true; });
    save.prefs.Set("Money", int64_t{1234});
    save.objects.Set("Blueprint_breeze_0", std::string(R"({"id":"Blueprint_breeze_0"})"));
    save.Commit();
  }
  if (failedToWrite) return 0;
  SaveFile again;
  again.Open(Folder());
  FUZZ_CHECK(again.MovedAside().empty());
  const auto* money = again.prefs.Find("Money");
  FUZZ_CHECK(money && *money == SaveFile::Value(int64_t{1234}));
  FUZZ_CHECK(again.objects.Find("Blueprint_breeze_0") != nullptr);
  return 0;
}
