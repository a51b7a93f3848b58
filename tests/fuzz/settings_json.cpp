// The data folder's settings.json, which a player may edit by hand, laid over the built-in settings and read back as
// the game reads each setting. A value that cannot be used is a DataError, which the programs report in one sentence;
// nothing else may go wrong.
#include <stdlib.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "fuzz_input.h"

using namespace carbox;

namespace {

const std::string& DataFolder() {
  static const std::string folder = [] {
    char name[] = "/tmp/carbox-fuzz-XXXXXX";
    return std::string(mkdtemp(name));
  }();
  return folder;
}

template <class T>
void Read(std::string_view key, T fallback) {
  try {
    Settings::Get(key, fallback);
  } catch (const DataError&) {
  }
}

void ReadText(std::string_view key) {
  try {
    Settings::Text(key);
  } catch (const DataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Log::Redirect([](Log::Level, std::string_view) {}), true);
  (void)quiet;
  Files::SetDataFolder(DataFolder());
  FUZZ_CHECK(Files::Write(Files::DataPath("settings.json"), {reinterpret_cast<const char*>(data), size}));

  World world;  // a fresh set of layers
  try {
    Settings::LoadUserFile();
  } catch (const DataError&) {
    return 0;
  }
  for (const char* key : {"adverts.available", "operator", "operatorAutoStart", "publisher.overseas",
                          "realName.enabled", "realName.isOnline", "traffic.on"})
    Read(key, false);
  Read("online.port", uint16_t{24680});
  for (const char* key : {"realName.timeout", "wechat.timeout", "sky.hour"}) Read(key, 1.f);
  for (const char* key : {"traffic.cars", "traffic.people"}) Read(key, 10);
  Read("view", Vec3());
  for (const char* key : {"app.version", "online.address", "online.operatorKey", "publisher.record", "cipher.key",
                          "language", "scene", "level", "publisher.recordDefaults.ctrl_pop_switch", "graphics",
                          "publisher"})
    ReadText(key);
  return 0;
}
