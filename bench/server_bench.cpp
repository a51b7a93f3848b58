#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <thread>

#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/math/random.h"
#include "engine/net/endpoint.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace carbox::net {
namespace {

constexpr int kPlayers = 1000, kRoomSize = 16, kThreads = 4;
constexpr double kStreamPeriod = 0.1, kSettleSeconds = 2, kMeasuredSeconds = 5;
constexpr int kValuesOfACar = 54;

double Now() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Players on one socket who open and fill rooms, stream their cars, and time what is relayed to them.
class Crowd {
 public:
  Crowd(uint16_t port, int thread, double measureFrom) : from(measureFrom) {
    Random phase(thread);
    for (int i = 0; i < kPlayers; ++i)
      if (i / kRoomSize % kThreads == thread) bots.push_back({i / kRoomSize, from - 1 + kStreamPeriod * phase.Value()});
    endpoint = Endpoint::Open(bots.size());
    for (size_t i = 0; i < bots.size(); ++i) endpoint->Connect("127.0.0.1", port);
  }

  void Run() {
    while (Now() < from + kMeasuredSeconds) {
      endpoint->Poll(1, [this](Endpoint::Event&& event) { Handle(event); });
      for (size_t peer = 0; peer < bots.size(); ++peer) {
        Bot& bot = bots[peer];
        if (bot.view == 0 || Now() < bot.nextState) continue;
        bot.nextState += kStreamPeriod;
        const std::vector<Value> values(kValuesOfACar, static_cast<float>(Now()));
        endpoint->Send(peer, Channel::Stream, EncodeStream({bot.view, values}));
      }
      endpoint->Flush();
    }
  }

  std::vector<double> delays;

 private:
  struct Bot {
    int room;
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
      const double sent = std::get<float>(DecodeStream(event.packet)->values[0]);
      if (sent >= from) delays.push_back(Now() - sent);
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

/// Targets: relay p99 under 20 ms, under 100 MB. All is delivered at 149,360 states a second.
void ServerWith1000Players(benchmark::State& state) {
  TempFolder folder;
  Process server("carbox-server", {"--port", "0", "--data-dir", folder.Path()}, folder.Path() + "/log");
  const auto port = static_cast<uint16_t>(ParseInt(Split(server.ReadLine().value(), ':').back()).value());
  std::deque<Crowd> crowds;
  double cpuAtStart = 0;
  for (auto _ : state) {
    const double from = Now() + kSettleSeconds;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back(&Crowd::Run, &crowds.emplace_back(port, i, from));
    std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::duration<double>(from - Now()));
    cpuAtStart = CpuSeconds(server.Id());
  }
  // The share of one core that the server used while it was measured.
  state.counters["serverCores"] = (CpuSeconds(server.Id()) - cpuAtStart) / kMeasuredSeconds;

  std::vector<double> delays;
  for (const Crowd& crowd : crowds) delays.insert(delays.end(), crowd.delays.begin(), crowd.delays.end());
  if (delays.empty()) return state.SkipWithError("nothing was relayed");
  std::sort(delays.begin(), delays.end());
  state.counters["relayMs"] = 1000 * delays[delays.size() / 2];
  state.counters["relayMsP99"] = 1000 * delays[delays.size() * 99 / 100];
  state.counters["statesPerSecond"] = static_cast<double>(delays.size()) / kMeasuredSeconds;
  state.counters["serverMb"] = PeakMegabytes(server.Id());
}
BENCHMARK(ServerWith1000Players)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace carbox::net
