#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "support/temp_folder.h"

namespace carbox {

/// Collects the log while it lives, and prints it only if the test has failed.
class CapturedLog {
 public:
  CapturedLog() {
    Log::Redirect([this](Log::Level, std::string_view line) { text.append(line) += '\n'; });
  }
  ~CapturedLog() {
    Log::Redirect({});
    if (testing::Test::HasFailure()) fmt::print(stderr, "---- log\n{}", text);
  }

  bool Contains(std::string_view part) const { return text.find(part) != text.npos; }

  std::string text;
};

/// A fresh world with an empty save and a data folder of its own, stepped by hand.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  WorldTest() { Files::SetDataFolder(folder.Path()); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  void RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }
  /// False when `done` still does not hold after `seconds`.
  bool RunUntil(const std::function<bool()>& done, float seconds = 30) {
    for (float left = seconds; left > 0 && !done(); left -= kFrame) Step();
    return done();
  }

  /// A component on an object of its own.
  template <class T, class... Args>
  T& Spawn(Args&&... args) {
    return GameObject::Create("Test").Add<T>(std::forward<Args>(args)...);
  }

  TempFolder folder;
  CapturedLog log;
  World world;
};

/// `EXPECT_THAT(object.Position(), IsNear(Vec3(1, 0, 0), 0.01f))`
MATCHER_P2(IsNear, expected, tolerance, fmt::format("is within {} of {}", tolerance, expected)) {
  *result_listener << fmt::format("which is {}, {} away", arg, Distance(arg, expected));
  return Distance(arg, expected) <= tolerance;
}

}  // namespace carbox
