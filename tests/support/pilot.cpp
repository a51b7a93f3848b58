/*
 * Plays the game by exchanging lines with a child process: a command goes out as one line of text,
 * and its answer comes back as one line of JSON. Try starts the process when there is none and
 * makes the exchange, Run turns a refusal into an exception, and the other actions build on these
 * two. The Store methods go around the process and write the SQLite save in the folder that the
 * game is given at its start. Quit and Kill drop the process, so the next command starts another
 * on the same save.
 */
#include "support/pilot.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace carbox {
namespace {

constexpr float kGlance = 0.1f;  // seconds between two looks at the screen
constexpr size_t kLogTail = 3000;

// Backslashes are doubled first; in the other order, those added before the quotes would be
// doubled too.
std::string Quoted(const std::string& text) {
  return '"' + ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

// A single quote is doubled, as SQL wants it: it's becomes 'it''s'.
std::string SqlText(const std::string& text) { return '\'' + ReplaceAll(text, "'", "''") + '\''; }

/// The pilot's `[x, y, width, height]`.
Rect RectOf(const Json& rect) {
  const auto [x, y, width, height] = rect.As<std::array<float, 4>>();
  return Rect::FromSize({x, y}, {width, height});
}

/// Runs `sql` on the save in `folder`, and gives the first column of its last row.
std::optional<std::string> OnSave(const std::string& folder, const std::string& sql) {
  sqlite3* save = nullptr;
  sqlite3_open((folder + "/save.db").c_str(), &save);
  // A running game may hold the save locked while StoredObject reads it, so SQLite retries for up
  // to 5 s.
  sqlite3_busy_timeout(save, 5000);
  // Creating the tables here lets a test write a save before the game has ever run.
  const std::string script =
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
      "CREATE TABLE IF NOT EXISTS objects(key TEXT PRIMARY KEY, json TEXT);" +
      sql;
  std::optional<std::string> found;
  // Called once per row, each overwriting the one before; returning 0 lets the query go on.
  // Without rows the result stays empty.
  const auto keep = [](void* target, int, char** columns, char**) {
    *static_cast<std::optional<std::string>*>(target) = columns[0];
    return 0;
  };
  const int result = sqlite3_exec(save, script.c_str(), keep, &found, nullptr);
  sqlite3_close(save);
  if (result != SQLITE_OK) throw std::runtime_error(fmt::format("{}: {}", sql, sqlite3_errstr(result)));
  return found;
}

void Put(const std::string& folder, const char* table, const std::string& key, const std::string& sqlValue) {
  // `sqlValue` is pasted in as SQL, so callers pass a bare number or a text from SqlText. The key
  // is the primary key, so REPLACE overwrites an earlier value.
  OnSave(folder, fmt::format("REPLACE INTO {} VALUES({}, {})", table, SqlText(key), sqlValue));
}

}  // namespace

Player::Player(std::vector<std::string> pilotOptions) : options(std::move(pilotOptions)) {}
Player::~Player() = default;

void Player::StorePref(const std::string& key, int value) { Put(DataFolder(), "prefs", key, std::to_string(value)); }
// std::to_string writes six decimals, so 0.1234567 is stored as 0.123457.
void Player::StorePref(const std::string& key, double value) { Put(DataFolder(), "prefs", key, std::to_string(value)); }
void Player::StorePref(const std::string& key, const std::string& value) {
  Put(DataFolder(), "prefs", key, SqlText(value));
}
void Player::StoreObject(const std::string& key, const Json& record) {
  Put(DataFolder(), "objects", key, SqlText(record.Dump()));
}

Json Player::StoredObject(const std::string& key) const {
  // A missing record is parsed from the text "null", which gives a null Json.
  return Json::Parse(OnSave(DataFolder(), "SELECT json FROM objects WHERE key = " + SqlText(key)).value_or("null"),
                     key);
}

void Player::Quit() {
  // The process is dropped before Fail, which would otherwise try to question a game that has
  // ended.
  const int exitCode = game ? game->Finish() : 0;
  game.reset();
  if (exitCode != 0) Fail(fmt::format("the game ended with code {}", exitCode));
}

// Dropping the Process sends SIGKILL, so no exit code is checked.
void Player::Kill() { game.reset(); }

std::string Player::Log() const { return Files::Read(folder.Path() + "/pilot.log").value_or(""); }

int Player::ProcessId() const { return game ? game->Id() : 0; }

double Player::PeakMegabytes() const {
  if (!game) return 0;
  // A line "VmHWM: 204800 kB" gives 200: stod skips the blanks and stops at the unit.
  std::ifstream status(fmt::format("/proc/{}/status", game->Id()));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;  // given in kB
  return 0;
}

Json Player::Try(const std::string& command) {
  if (!game) {
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"--data-dir", DataFolder()});
    game = std::make_unique<Process>("carbox-pilot", arguments, folder.Path() + "/pilot.log");
  }
  game->WriteLine(command);
  // No answer means that the game has closed its output. Its exit code is collected and the
  // process dropped before Fail, so the report does not query it.
  if (const auto answer = game->ReadLine()) return Json::Parse(*answer, command);
  const int exitCode = game->Finish();
  game.reset();
  Fail(fmt::format("{}: the game ended with code {}", command, exitCode));
}

Json Player::Run(const std::string& command) {
  Json answer = Try(command);
  if (!answer["ok"].As<bool>()) Fail(command + ": " + answer["error"].As<std::string>());
  return answer;
}

// Asks through Try, since Run would come back here on a refusal. Should the game die meanwhile,
// Try drops it and calls Fail once more, which then skips the screen.
void Player::Fail(const std::string& problem) {
  std::string report = problem;
  if (game) {
    report += "\n---- on screen\n";
    for (const Json& each : Try("texts")["texts"].Items()) report += each["text"].As<std::string>() + " | ";
    for (const Json& each : Try("buttons")["buttons"].Items()) report += "@" + each["name"].As<std::string>() + " ";
  }
  const std::string log = Log();
  // A log of 5000 characters is quoted from 2000 on, one shorter than kLogTail from its start.
  throw std::runtime_error(report + "\n---- end of the log\n" +
                           log.substr(log.size() - std::min(log.size(), kLogTail)));
}

void Player::Step(float seconds) { Run(fmt::format("step {}", seconds)); }
void Player::Until(const std::string& text, float seconds) { Run(fmt::format("until {} {}", Quoted(text), seconds)); }
void Player::Type(const std::string& text) { Run("type " + Quoted(text)); }
void Player::Shot(const std::string& file) { Run("shot " + Quoted(file)); }
// Goes through Try with a wait of 0 s, so a refusal becomes false instead of an exception.
bool Player::Sees(const std::string& text) { return Try("until " + Quoted(text) + " 0")["ok"].As<bool>(); }
Json Player::Pref(const std::string& key) { return Run("pref " + Quoted(key))["value"]; }

void Player::UntilScene(const std::string& scene, float seconds) {
  // The scene is compared before the time, so even 0 seconds allows one look. Time counts in steps
  // of the game, not on the wall clock.
  for (; State()["scene"].As<std::string>() != scene; seconds -= kGlance) {
    if (seconds <= 0) Fail(scene + " was not reached");
    Step(kGlance);
  }
}

void Player::Tap(const std::string& label, float seconds) {
  const std::string command = "tap " + Quoted(label);
  for (; seconds > 0; seconds -= kGlance) {
    if (Try(command)["ok"].As<bool>()) return;
    Step(kGlance);
  }
  // The last attempt goes through Run, so a refusal now throws with a report. With `seconds` at 0
  // it is the only attempt.
  Run(command);
}

bool Player::CanTap(const std::string& label) {
  for (const Json& button : Run("buttons")["buttons"].Items())
    if (label == button["text"].As<std::string>() || label == "@" + button["name"].As<std::string>()) return true;
  return false;
}

std::vector<Player::ShownText> Player::Texts() {
  std::vector<ShownText> shown;
  for (const Json& each : Run("texts")["texts"].Items())
    shown.push_back({each["text"].As<std::string>(), RectOf(each["rect"])});
  return shown;
}

std::vector<Rect> Player::ButtonsNamed(const std::string& name) {
  std::vector<Rect> found;
  for (const Json& button : Run("buttons")["buttons"].Items())
    if (button["name"].As<std::string>() == name) found.push_back(RectOf(button["rect"]));
  return found;
}

void Player::Drag(Vec2 from, Vec2 to) {
  constexpr int kMoves = 10;
  const auto point = [&](const char* act, Vec2 at) { Run(fmt::format("pointer {} {} {}", act, at.x, at.y)); };
  point("down", from);
  // From x = 0 to 100 the moves go to 10, 20 and so on up to 100, so the pointer is already at
  // `to` when it is released.
  for (int i = 1; i <= kMoves; ++i) point("move", Lerp(from, to, static_cast<float>(i) / kMoves));
  point("up", to);
}

void Player::Press(const std::string& key, float seconds) {
  Run("key " + Quoted(key) + " down");
  Step(seconds);
  Run("key " + Quoted(key) + " up");
}

}  // namespace carbox
