// carbox-stress: the long runs that try to break the game from outside, through the pilot.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include "stress/abuse.h"
#include "stress/kills.h"
#include "stress/random_player.h"
#include "stress/round_trips.h"
#include "stress/storage_trouble.h"

namespace carbox::stress {
namespace {

constexpr const char* kUsage = R"(carbox-stress RUN [--OPTION VALUE]...
  wander       a random player: --seeds 20 --first-seed 1 --minutes 10 --jobs 4 --logs DIR
               each seed against a room server and operator of its own on loopback; prints the screens that each
               seed visited and the places that it never reached
  kills        SIGKILL during purchases, rewards and painting: --count 200 --seed 1
  round-trips  menu to a level and back, with the memory after each: --count 100 --warm-up 5
  storage      a full disk and a read-only data folder (needs root, to mount a small file system)
  abuse ATTACK one process on loopback against carbox-server, within what it allows one client (ATTACK all: each):
    snapshot   a room filled with objects, then a late joiner: --attackers 28 --per-address 4 --object-kb 255
               --members 2 --car-kb 8 --settle 3 --join-bound 3
    memory     the same, watching the server's memory, and after the attackers left: --attackers 28 --per-address 4
               --object-kb 255 --members 2 --car-kb 8 --settle 3 --after-wait 5 --after-mb 64 --memory-mb BOUND
    lobby      rooms with the longest listed properties renamed before listeners: --rooms 500 --listeners 100
               --per-address 4 --seconds 10 --renames 5 --list-bound 5 --list-kbps 260 --greeting-bound 2
               --memory-mb BOUND
    streams    players streaming as the game does beside clients streaming as fast as allowed: --players 500
               --room-size 16 --rate 10 --abusers 64 --abuse-rate 250 --per-address 4 --seconds 10 --extra-ms 15
               --share-drop 0.01
    places     one address takes every connection and room it can: --connections 2048 --rooms 500
               --greeting-bound 3 --idle-seconds 0
    BOUND is the memory bound that the server states at start, or else 256 (MB).
Each prints what it did and exits 1 when it found something.
)";

using Options = std::map<std::string, std::string>;

double Number(const Options& options, const std::string& name, double fallback) {
  const auto found = options.find(name);
  return found == options.end() ? fallback : std::stod(found->second);
}

int PrintFindings(const std::vector<std::string>& findings) {
  for (const std::string& finding : findings) fmt::print("FINDING: {}\n", finding);
  fmt::print("{} findings\n", findings.size());
  return findings.empty() ? 0 : 1;
}

int RunWander(const Options& options) {
  const int seeds = static_cast<int>(Number(options, "seeds", 20));
  const auto first = static_cast<uint64_t>(Number(options, "first-seed", 1));
  const int jobs = std::clamp(static_cast<int>(Number(options, "jobs", 4)), 1, seeds);
  std::vector<WanderReport> reports(seeds);
  std::atomic<int> next = 0;
  std::vector<std::jthread> workers;
  for (int job = 0; job < jobs; ++job) {
    workers.emplace_back([&] {
      for (int index; (index = next++) < seeds;) {
        WanderSettings settings;
        settings.seed = first + index;
        // The screens that the game is made for, from 4:3 to 21:9, in turn.
        static constexpr int kSizes[][2] = {{1280, 720}, {1024, 768}, {2560, 1080}};
        const auto& size = kSizes[settings.seed % std::size(kSizes)];
        settings.width = size[0];
        settings.height = size[1];
        settings.minutes = static_cast<float>(Number(options, "minutes", 10));
        if (options.contains("logs")) settings.keepLogsIn = options.at("logs");
        reports[index] = Wander(settings, &std::cerr);
      }
    });
  }
  workers.clear();
  std::vector<std::string> findings;
  std::set<std::string> scenes, buttons;
  std::map<std::string, int> screens;  // with the number of seeds that saw each
  std::map<std::string, int> neverReached;
  float minutes = 0;
  for (const WanderReport& report : reports) {
    const std::vector<std::string> never = report.NeverReached();
    fmt::print(
        "seed {} at {}x{}: {:.1f} simulated minutes, {} actions, {} quits by the back key, {} restarts, {} looks for a "
        "way out, {} screens, {} of {} places; never reached: {}\n",
        report.seed, report.width, report.height, report.simulatedSeconds / 60, report.actions, report.quits,
        report.restarts, report.waysOutLookedFor, report.screens.size(), Places().size() - never.size(),
        Places().size(), never.empty() ? "nothing" : fmt::format("{}", fmt::join(never, ", ")));
    minutes += report.simulatedSeconds / 60;
    scenes.insert(report.scenes.begin(), report.scenes.end());
    buttons.insert(report.buttonsPressed.begin(), report.buttonsPressed.end());
    for (const auto& [screen, actions] : report.screens) ++screens[screen.Name()];
    for (const std::string& place : never) ++neverReached[place];
    for (const std::string& finding : report.findings)
      findings.push_back(fmt::format("seed {}: {}", report.seed, finding));
  }
  fmt::print("screens visited, with the number of seeds that saw each:\n");
  for (const auto& [screen, seen] : screens) fmt::print("  {:3} {}\n", seen, screen);
  std::vector<std::string> unreached;
  for (const auto& [place, misses] : neverReached)
    if (misses == seeds) unreached.push_back(place);
  fmt::print("{} seeds, {:.1f} simulated minutes, {} scenes, {} screens, {} different buttons pressed\n", seeds,
             minutes, scenes.size(), screens.size(), buttons.size());
  fmt::print("places that no seed reached: {}\n",
             unreached.empty() ? "none" : fmt::format("{}", fmt::join(unreached, ", ")));
  return PrintFindings(findings);
}

int RunKills(const Options& options) {
  const KillReport report = KillDuringPurchases(static_cast<int>(Number(options, "count", 200)),
                                                static_cast<uint64_t>(Number(options, "seed", 1)), &std::cerr);
  fmt::print(
      "{} kills in {} rounds, {} to {} ms after the start; the saves held {} bought cars, {} unlocked items, {} card "
      "boxes and {} gifts\n",
      report.kills, report.rounds, report.shortestMs, report.longestMs, report.seen.carsOwned,
      report.seen.itemsUnlocked, report.seen.boxesBought, report.seen.giftsClaimed);
  return PrintFindings(report.findings);
}

int RunRoundTrips(const Options& options) {
  const RoundTripReport report = RoundTrips(static_cast<int>(Number(options, "count", 100)),
                                            static_cast<int>(Number(options, "warm-up", 5)), &std::cerr);
  fmt::print(
      "{} trips: {:.1f} MB before the first, {:.1f} MB after the warm-up, {:.1f} MB after the last; {:.3f} MB "
      "a trip\n",
      report.megabytes.size() - 1, report.megabytes.front(),
      report.megabytes.at(std::min<size_t>(report.warmUpTrips, report.megabytes.size() - 1)), report.megabytes.back(),
      report.GrowthPerTrip());
  return 0;
}

int RunAbuse(const std::string& attack, const Options& options) {
  if (attack != "all" && std::find(std::begin(kAttacks), std::end(kAttacks), attack) == std::end(kAttacks))
    throw std::runtime_error(fmt::format("There is no attack \"{}\" (see --help).", attack));
  std::vector<std::string> findings;
  for (const char* each : kAttacks) {
    if (attack != "all" && attack != each) continue;
    fmt::print("{}:\n", each);
    for (const std::string& finding : Abuse(each, options, &std::cout).findings)
      findings.push_back(fmt::format("{}: {}", each, finding));
  }
  return PrintFindings(findings);
}

int RunStorage() {
  const StorageReport report = TryStorageTrouble();
  if (!report.skipped.empty()) {
    fmt::print("skipped: {}\n", report.skipped);
    return 0;
  }
  for (const std::string& line : report.seen) fmt::print("{}\n", line);
  return PrintFindings(report.findings);
}

}  // namespace
}  // namespace carbox::stress

int main(int argc, char** argv) {
  using namespace carbox::stress;
  if (argc < 2 || std::string(argv[1]) == "--help") {
    fmt::print("{}", kUsage);
    return argc < 2 ? 2 : 0;
  }
  const std::string run = argv[1];
  const int first = run == "abuse" ? 3 : 2;  // after the attack
  if (run == "abuse" && argc < 3) {
    fmt::print(stderr, "abuse needs an attack (see --help).\n");
    return 2;
  }
  Options options;
  for (int i = first; i < argc; i += 2) {
    const std::string name = argv[i];
    if (!name.starts_with("--")) {
      fmt::print(stderr, "{} is not an option (see --help).\n", name);
      return 2;
    }
    if (i + 1 == argc) {
      fmt::print(stderr, "{} needs a value.\n", name);
      return 2;
    }
    options[name.substr(2)] = argv[i + 1];
  }
  try {
    if (run == "abuse") return RunAbuse(argv[2], options);
    if (run == "wander") return RunWander(options);
    if (run == "kills") return RunKills(options);
    if (run == "round-trips") return RunRoundTrips(options);
    if (run == "storage") return RunStorage();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  fmt::print(stderr, "There is no run \"{}\" (see --help).\n", run);
  return 2;
}
