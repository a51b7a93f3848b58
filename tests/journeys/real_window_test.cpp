#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "support/pilot.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace carbox {
namespace {

using namespace std::chrono_literals;

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr const char* kXdotool = "/usr/bin/xdotool";
constexpr const char* kXwd = "/usr/bin/xwd";
constexpr const char* kSize = "1280x720";

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  Vec2 Centre() const { return {x + width / 2.f, y + height / 2.f}; }
};

/// The rect of a visible control with that @name, or whose text begins with `label`, waiting for it as a player would.
std::optional<Rect> FindControl(Player& guide, const std::string& label, float seconds = 15) {
  for (; seconds > 0; seconds -= 0.1f) {
    for (const Json& button : guide.Run("buttons")["buttons"].Items()) {
      const bool named = label == "@" + button["name"].As<std::string>();
      if (!named && !button["text"].As<std::string>().starts_with(label)) continue;
      const Json& r = button["rect"];
      return Rect{r[0].As<int>(), r[1].As<int>(), r[2].As<int>(), r[3].As<int>()};
    }
    guide.Step(0.1f);
  }
  return {};
}

/// A program with DISPLAY set for it alone: the guide must stay offscreen.
std::unique_ptr<Process> OnDisplay(const std::string& display, const std::string& program,
                                   const std::vector<std::string>& arguments, const std::string& logFile) {
  setenv("DISPLAY", display.c_str(), 1);
  auto process = std::make_unique<Process>(program, arguments, logFile);
  unsetenv("DISPLAY");
  return process;
}

uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

/// What the X screen shows, read from xwd's dump of its root window (32-bit true colour, as Xvfb's depth 24 gives).
Bitmap Screenshot(const std::string& display, const std::string& file) {
  EXPECT_EQ(OnDisplay(display, kXwd, {"-root", "-silent", "-out", file}, "/dev/null")->Finish(), 0);
  const std::string dump = Files::Read(file).value_or("");
  if (dump.size() < 100) return {};
  const auto field = [&](int index) { return BigEndian(dump, static_cast<size_t>(index) * 4); };
  const uint32_t headerSize = field(0), width = field(4), height = field(5), lsbFirst = field(7) == 0,
                 bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
  const size_t pixelsAt = headerSize + static_cast<size_t>(colours) * 12;
  if (bitsPerPixel != 32 || dump.size() < pixelsAt + static_cast<size_t>(bytesPerLine) * height) return {};
  Bitmap screen(static_cast<int>(width), static_cast<int>(height));
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      const auto* bytes = reinterpret_cast<const uint8_t*>(dump.data() + pixelsAt + y * bytesPerLine + x * 4);
      const uint32_t value =
          lsbFirst ? bytes[0] | bytes[1] << 8 | bytes[2] << 16 : bytes[3] | bytes[2] << 8 | bytes[1] << 16;
      screen.At(static_cast<int>(x), static_cast<int>(y)) = {
          static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value), 255};
    }
  return screen;
}

/// How far two pictures differ inside the middle of a rect: the mean difference of a channel, 0 to 255.
float Difference(const Bitmap& a, const Bitmap& b, const Rect& rect) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return 255;
  float sum = 0;
  int samples = 0;
  for (int row = 1; row < 8; ++row)
    for (int column = 1; column < 8; ++column) {
      const int x = rect.x + rect.width * (2 + column) / 12, y = rect.y + rect.height * (2 + row) / 12;
      const Pixel p = a.At(x, y), q = b.At(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      samples += 3;
    }
  return sum / samples;
}

bool WaitForLog(const Process& game, const std::string& line, std::chrono::seconds patience) {
  for (auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
    if (game.Log().find(line) != std::string::npos) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

/// Alive, and not a zombie waiting to be reaped.
bool IsRunning(int pid) {
  const std::string stat = Files::Read(fmt::format("/proc/{}/stat", pid)).value_or("");
  const size_t end = stat.rfind(')');
  return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] != 'Z';
}

void Click(const std::string& display, Vec2 at) {
  const auto xdotool = OnDisplay(
      display, kXdotool,
      {"mousemove", std::to_string(static_cast<int>(at.x)), std::to_string(static_cast<int>(at.y)), "click", "1"},
      "/dev/null");
  EXPECT_EQ(xdotool->Finish(), 0) << "xdotool could not click at " << at.x << ", " << at.y;
}

// The real program, in a real X window, started from nothing and clicked into its first level with the mouse. The
// pilot, at the same size, knows where each control is and how it looks; the mouse clicks once the window shows it.
TEST(RealWindow, TheGameIsClickedFromItsFirstScreenIntoALevel) {
  for (const char* program : {kXvfb, kXdotool, kXwd})
    if (!std::filesystem::exists(program)) GTEST_SKIP() << program << " is needed (scripts/setup.sh installs it)";

  TempFolder scratch;
  Process server(kXvfb, {"-displayfd", "1", "-screen", "0", std::string(kSize) + "x24", "-nolisten", "tcp"},
                 scratch.Path() + "/xvfb.log");
  const std::string display = ":" + server.ReadLine().value_or("");
  ASSERT_NE(display, ":") << "Xvfb did not start: " << server.Log();

  const auto game = OnDisplay(display, "carbox", {"--data-dir", scratch.Path() + "/data", "--size", kSize},
                              scratch.Path() + "/game.log");
  Player guide({"--size", kSize});
  guide.UntilScene("MenuScene");
  for (const std::string label : {"同意", "@StartButton", "@LevelButton", "@ParkingLevelButton", "01"}) {
    const std::optional<Rect> control = FindControl(guide, label);
    ASSERT_TRUE(control) << label << " never showed in the pilot";
    guide.Step(1.5f);  // let its screen settle before the picture is taken
    guide.Shot(scratch.Path() + "/expected.png");
    const Bitmap expected = Bitmap::Load(scratch.Path() + "/expected.png");

    float difference = 255;
    for (auto end = std::chrono::steady_clock::now() + 90s;
         difference > 20 && std::chrono::steady_clock::now() < end;) {
      std::this_thread::sleep_for(500ms);
      difference = Difference(Screenshot(display, scratch.Path() + "/screen.xwd"), expected, *control);
    }
    ASSERT_LE(difference, 20) << label << " never showed in the window; its log:\n" << game->Log().substr(0, 20000);
    std::this_thread::sleep_for(300ms);
    Click(display, control->Centre());
    guide.Tap(label);
  }
  EXPECT_TRUE(WaitForLog(*game, "level Park_01 started", 60s)) << game->Log().substr(0, 20000);

  std::this_thread::sleep_for(3s);  // it goes on running in the level
  EXPECT_TRUE(IsRunning(game->Id())) << "the game ended in the level: " << game->Log().substr(0, 20000);
}

}  // namespace
}  // namespace carbox
