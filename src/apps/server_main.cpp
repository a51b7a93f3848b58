/*
 * Starts the room server from the command line and runs it until SIGINT or SIGTERM. Options come
 * first, then the data folder, then the settings in it, and only then the server, as each step
 * reads what the one before has set.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/net/net_settings.h"
#include "engine/net/secrets.h"
#include "server/server.h"

namespace {

// The handler does nothing but set this flag, as little else is allowed inside a signal handler;
// the loop in Serve sees it after the current tick.
volatile std::sig_atomic_t stopRequested = 0;

/// What the server's settings may hold: the network's, and its limits, each with room around its default.
std::vector<carbox::SettingRule> SettingRules() {
  using carbox::SettingRule;
  std::vector<SettingRule> rules = carbox::net::SettingRules();
  for (const char* key :
       {"server.mostClients", "server.mostRooms", "server.connectionsPerAddress", "server.roomsPerAddress"})
    rules.push_back(SettingRule::Whole(key, 1, 65536));
  // Bounds in bytes: from 1 KiB to 64 MiB here, and to 256 MiB for the queue.
  rules.push_back(SettingRule::Whole("server.objectBytesEach", 1 << 10, 64 << 20));
  rules.push_back(SettingRule::Whole("server.queueBytesEach", 1 << 10, 256 << 20));
  for (const char* key : {"server.statesPerSecond", "server.writesPerSecond"})
    rules.push_back(SettingRule::Number(key, 1, 1000));
  rules.push_back(SettingRule::Number("server.statesPerSecondByAddress", 1, 100000));
  return rules;
}

void Serve(const std::string& address, std::optional<uint16_t> port) {
  using namespace carbox;
  Settings::LoadUserFile();
  // Has to come after loading and before the limits are read, so that a value out of range stops
  // the start.
  Settings::Check(SettingRules());
  const server::Limits limits = server::Limits::FromSettings();
  // The port on the command line wins, then the setting, then the built-in default.
  server::Server server(address, port.value_or(Settings::Get("online.port", net::kDefaultPort)), net::OperatorKey(),
                        limits);
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
  // Asks the server for its port, because a requested 0 is replaced by a free one.
  fmt::print("Listening on {}:{}\n", address, server.Port());
  constexpr size_t kMegabyte = 1 << 20;
  // The total is rounded down to whole megabytes and the two shares are rounded up, so 1.2 MB a
  // player prints as 2.
  fmt::print(stderr,
             "At most {} players and {} rooms, in at most {} MB of memory whatever they send: {} MB a player, {} MB an "
             "address.\n",
             limits.mostClients, limits.mostRooms, limits.MemoryBound() / kMegabyte,
             (limits.MemoryEach() + kMegabyte - 1) / kMegabyte, (limits.MemoryByAddress() + kMegabyte - 1) / kMegabyte);
  // Output to a pipe is buffered, and without this a program waiting for the "Listening" line
  // might not see it while the server runs.
  std::fflush(stdout);
  while (!stopRequested) server.Tick();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App parser("The room and chat server of Carbox.", "carbox-server");
  std::string address = "127.0.0.1", dataFolder = carbox::Files::DataFolder() + "-server";
  std::optional<uint16_t> port;
  parser.set_version_flag("--version", "carbox-server " CARBOX_VERSION);
  parser.add_option("--listen", address, "Address to listen on; 0.0.0.0 lets other computers in (default: 127.0.0.1)");
  parser.add_option("--port", port, "UDP port; 0 takes a free one (default: the setting online.port)");
  parser.add_option("--data-dir", dataFolder,
                    "Holds operator.key and settings.json (default: $XDG_DATA_HOME/carbox-server)");

  try {
    parser.parse(argc, argv);
    // Must precede Serve, which reads the settings and the operator key.
    carbox::Files::SetDataFolder(dataFolder);
    Serve(address, port);
    return 0;
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too. They derive from std::runtime_error, so
    // this handler has to stand before the general one, which also catches bad options.
    return parser.exit(request);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
