#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "support/pilot.h"

namespace carbox {

/// A room server of our own on a free port of this computer, and players who reach it.
class OnlineJourney : public testing::Test {
 protected:
  OnlineJourney() { ReadPort(); }

  /// Starts the server again with these settings in its folder, as a host would after editing them.
  void RestartServer(const std::string& settings) {
    server->Kill();
    std::ofstream(serverFolder.Path() + "/settings.json") << settings;
    server = StartServer();
    ReadPort();
  }

  /// Plays at the wall clock's pace, since the network keeps that pace too.
  std::unique_ptr<Player> NewPlayer(int seed, std::vector<std::string> more = {}) {
    std::vector<std::string> options{"--realtime", "--seed", std::to_string(seed), "--set", "online.port=" + port};
    options.insert(options.end(), more.begin(), more.end());
    auto player = std::make_unique<Player>(options);
    player->StorePref("HavePrivacty", 1);
    return player;
  }

  /// From the start of the game to the online page, naming the player on the way.
  static void GoOnline(Player& player, const std::string& nickname) {
    player.UntilScene("MenuScene", 40);
    player.Tap("@StartButton", 20);
    player.Tap("@OnlineModeBtn");
    player.Tap("@NameInput");
    player.Type(nickname);
    player.Run("key Return down");
    player.Run("key Return up");
    player.Tap("@ConfirmButton");
    player.Until("自由联机");
  }

  static void TypeInto(Player& player, const std::string& field, const std::string& text) {
    player.Tap("@" + field);
    player.Type(text);
    player.Run("key Return down");
    player.Run("key Return up");
  }

  /// Steps `player` until `done`, looking every half second; false when it has not happened within `seconds`.
  static bool Await(Player& player, const std::function<bool()>& done, float seconds = 20) {
    for (; seconds > 0; seconds -= 0.5f) {
      if (done()) return true;
      player.Step(0.5f);
    }
    return done();
  }

  static std::vector<Json> Cars(Player& player) { return player.Find("CarNetworkSync"); }

  /// The key that the server made in its folder, copied for the operator's game as a host would, for its owner alone.
  void GiveOperatorKey(Player& operatorClient) const {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(operatorClient.DataFolder()) / "operator.key";
    fs::copy_file(fs::path(serverFolder.Path()) / "operator.key", copy, fs::copy_options::overwrite_existing);
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
  }

  TempFolder serverFolder;
  std::unique_ptr<Process> server = StartServer();
  std::string port;

 private:
  std::unique_ptr<Process> StartServer() const {
    return std::make_unique<Process>("carbox-server",
                                     std::vector<std::string>{"--port", "0", "--data-dir", serverFolder.Path()},
                                     serverFolder.Path() + "/server.log");
  }
  void ReadPort() {
    const std::string line = server->ReadLine().value_or("");
    port = line.substr(line.rfind(':') + 1);
    EXPECT_FALSE(port.empty()) << line;
  }
};

}  // namespace carbox
