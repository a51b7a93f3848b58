#pragma once

#include <stdlib.h>

#include "content/garage/catalogue.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "support/garage_yard.h"

namespace carbox::fuzz {

/// The game's catalogue and car managers on flat ground, in a world without a window, made once for the whole run.
/// The log is silenced: a fuzzer runs millions of inputs.
class Yard {
 public:
  static Yard& Get() {
    static Yard yard;
    return yard;
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.f / 60);
  }

 private:
  Yard() {
    Log::Redirect([](Log::Level, std::string_view) {});
    char folder[] = "/tmp/carbox-fuzz-XXXXXX";
    Files::SetDataFolder(mkdtemp(folder));
    LoadGarageYard();
    Step(2);
  }

  World world;
};

inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace carbox::fuzz
