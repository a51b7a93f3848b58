#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <thread>

#include <sched.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/math/random.h"
#include "engine/net/endpoint.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace carbox::net {
namespace {

constexpr int kRoomSize = 16, kThreads = 4;
/// States sent in the last `kGraceSeconds` of the measure may arrive after it, and are waited for.
constexpr double kStreamPeriod = 0.1, kSettleSeconds = 3, kMeasuredSeconds = 5, kGraceSeconds = 0.5;
constexpr int kValuesOfACar = 54;

double Now() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Players on one socket who open and fill rooms, stream their cars, and time what is relayed to them.
class Crowd {
 public:
  Crowd(uint16_t port, int players, int thread, double measureFrom) : from(measureFrom) {
    Random phase(thread);
    for (int i = 0; i < players; ++i)
      if (i / kRoomSize % kThreads == thread)
        bots.push_back({i / kRoomSize, std::min(kRoomSize, players - i / kRoomSize * kRoomSize) - 1,
                        from - 1 + kStreamPeriod * phase.Value()});
    endpoint = Endpoint::Open(bots.size());
    for (size_t i = 0; i < bots.size(); ++i) endpoint->Connect("127.0.0.1", port);
  }

  void Run(int cpu) {
    PinTo(0, cpu);
    while (Now() < from + kMeasuredSeconds + kGraceSeconds) {
      endpoint->Poll(1, [this](Endpoint::Event&& event) { Handle(event); });
      for (size_t peer = 0; peer < bots.size(); ++peer) {
        Bot& bot = bots[peer];
        // Counted by the very time that it carries, as the delays are.
        const float sent = static_cast<float>(Now());
        if (bot.view == 0 || sent < bot.nextState || sent >= from + kMeasuredSeconds) continue;
        if (sent >= from) expected += bot.others;
        bot.nextState += kStreamPeriod;
        const std::vector<Value> values(kValuesOfACar, sent);
        endpoint->Send(peer, Channel::Stream, EncodeStream({bot.view, values}));
      }
      endpoint->Flush();
    }
  }

  static void PinTo(int pid, int cpu) {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    CPU_SET(cpu, &cpus);
    sched_setaffinity(pid, sizeof cpus, &cpus);
  }

  std::vector<double> delays;
  /// Relays that the measured states should give: each goes to the other players of its room, of which the last room
  /// may have fewer.
  size_t expected = 0;

 private:
  struct Bot {
    int room;
    int others;  ///< players in its room besides itself
    double nextState;
    ViewId view = 0;
  };

  void Handle(const Endpoint::Event& event) {
    Bot& bot = bots[event.peer];
    const auto say = [&](const Request& request) {
      endpoint->Send(event.peer, Channel::Reliable, EncodeRequest(request));
    };
    if (event.kind == Endpoint::Event::Kind::Connected) {
      say(Hello{});
      say(CreateRoom{std::to_string(bot.room), {.maxPlayers = kRoomSize}});
    } else if (event.channel == Channel::Stream) {
      const std::vector<StreamState> relayed = DecodeStreams(event.packet).value();
      for (const StreamState& each : relayed) {
        const double sent = std::get<float>(each.values[0]);
        if (sent >= from && sent < from + kMeasuredSeconds) delays.push_back(Now() - sent);
      }
    } else if (const auto notices = DecodeNotices(event.packet)) {
      for (const Notice& notice : *notices) {
        if (std::holds_alternative<Refused>(notice)) say(JoinRoom{std::to_string(bot.room)});
        if (const auto* joined = std::get_if<JoinedRoom>(&notice))
          say(CreateObject{bot.view = joined->actor * kViewsPerActor + 1, joined->actor, "Car"});
      }
    }
  }

  double from;
  std::vector<Bot> bots;
  std::unique_ptr<Endpoint> endpoint;
};

double PeakMegabytes(int pid) {
  const std::string status = Files::Read(fmt::format("/proc/{}/status", pid)).value_or("");
  const size_t at = status.find("VmHWM:");
  return at == status.npos ? 0 : std::atof(status.c_str() + at + 6) / 1024;
}

/// CPU seconds that the process has used.
double CpuSeconds(int pid) {
  const std::string stat = Files::Read(fmt::format("/proc/{}/stat", pid)).value_or("");
  const std::vector<std::string> fields = Split(stat.substr(stat.rfind(')') + 2), ' ');
  if (fields.size() < 13) return 0;
  return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / sysconf(_SC_CLK_TCK);
}

/// Players in rooms of 16, each streaming its car 10 times a second as the game does. The server has a core of its own
/// and the players the next four. Targets: at 2,000 players a relay p99 under 20 ms, with every state delivered.
void ServerWithPlayers(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const int cores = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  TempFolder folder;
  // The players all come from this computer's one address, which alone would be held to what one address may do. A
  // socket of their own for every few would measure the crowd's threads, not the server.
  Files::Write(folder.Path() + "/settings.json",
               R"({"server": {"connectionsPerAddress": 2048, "roomsPerAddress": 500,
                              "statesPerSecondByAddress": 100000}})");
  Process server("carbox-server", {"--port", "0", "--data-dir", folder.Path()}, folder.Path() + "/log");
  const auto port = static_cast<uint16_t>(ParseInt(Split(server.ReadLine().value(), ':').back()).value());
  Crowd::PinTo(server.Id(), cores - 1);
  std::deque<Crowd> crowds;
  double cpuAtStart = 0;
  for (auto _ : state) {
    const double from = Now() + kSettleSeconds;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i)
      threads.emplace_back(&Crowd::Run, &crowds.emplace_back(port, players, i, from), (cores - 2 - i + cores) % cores);
    std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::duration<double>(from - Now()));
    cpuAtStart = CpuSeconds(server.Id());
    std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::duration<double>(kMeasuredSeconds));
    state.counters["serverCores"] = (CpuSeconds(server.Id()) - cpuAtStart) / kMeasuredSeconds;
  }

  std::vector<double> delays;
  size_t expected = 0;
  for (const Crowd& crowd : crowds) {
    delays.insert(delays.end(), crowd.delays.begin(), crowd.delays.end());
    expected += crowd.expected;
  }
  if (delays.empty()) return state.SkipWithError("nothing was relayed");
  std::sort(delays.begin(), delays.end());
  state.counters["relayMs"] = 1000 * delays[delays.size() / 2];
  state.counters["relayMsP99"] = 1000 * delays[delays.size() * 99 / 100];
  state.counters["delivered"] = static_cast<double>(delays.size()) / static_cast<double>(std::max<size_t>(expected, 1));
  state.counters["statesPerSecond"] = static_cast<double>(delays.size()) / kMeasuredSeconds;
  state.counters["serverMb"] = PeakMegabytes(server.Id());
}
BENCHMARK(ServerWithPlayers)->ArgName("players")->Arg(1000)->Arg(1500)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace carbox::net
