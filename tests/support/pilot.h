#pragma once

#include <memory>

#include "engine/core/json.h"
#include "engine/math/shapes.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace carbox {

/// A player with a fresh data folder, who plays the real game through `carbox-pilot`.
///
///     Player player;
///     player.StorePref("PlayerMoney", 50000);  // the game starts with the first command
///     player.Tap("@StartButton");
///     player.Until("停车");
///
/// A command that fails throws, with the texts on screen and the end of the log; so does a game that crashes.
class Player {
 public:
  /// `options` are the pilot's, such as {"--dev", "--set", "scene=PadScene"}.
  explicit Player(std::vector<std::string> options = {});
  ~Player();

  // These write the save, while the game is not running.
  void StorePref(const std::string& key, int value);
  void StorePref(const std::string& key, double value);
  void StorePref(const std::string& key, const std::string& value);
  void StoreObject(const std::string& key, const Json& record);
  /// Null when there is none. The game may be running.
  Json StoredObject(const std::string& key) const;

  /// Closes the game, which must end cleanly. The next command starts it again on the same save.
  void Quit();
  void Kill();

  Json Run(const std::string& command);
  /// Like Run, but a refusal is an answer.
  Json Try(const std::string& command);

  void Step(float seconds);
  void Until(const std::string& text, float seconds = 30);
  void UntilScene(const std::string& scene, float seconds = 30);
  /// Waits up to `seconds` for the control to be there and uncovered, as a person would.
  void Tap(const std::string& label, float seconds = 10);
  void Drag(Vec2 from, Vec2 to);
  /// Holds a key down for `seconds`.
  void Press(const std::string& key, float seconds = 0);
  void Type(const std::string& text);
  void Shot(const std::string& file);

  bool Sees(const std::string& text);
  /// `label` is a control's whole text, or "@" and its name.
  bool CanTap(const std::string& label);
  /// A visible text, where `rect` counts pixels from the top left.
  struct ShownText {
    std::string text;
    Rect rect;
  };
  /// What is visible, in drawing order.
  std::vector<ShownText> Texts();
  /// Where each control of that name is that can be pressed, in drawing order.
  std::vector<Rect> ButtonsNamed(const std::string& name);
  Json State() { return Run("state"); }
  Json Pref(const std::string& key);
  std::vector<Json> Find(const std::string& className) { return Run("find " + className)["objects"].Items(); }

  const std::string& DataFolder() const { return dataFolder; }
  /// Plays on a save in `path` from the next start; the log stays in the player's own folder.
  void UseDataFolder(std::string path) { dataFolder = std::move(path); }
  /// Megabytes that the running game has held in memory at most so far (its peak resident set); 0 when it is not running.
  double PeakMegabytes() const;
  std::string Log() const;
  /// The running game's process, or 0 between runs.
  int ProcessId() const;

  std::vector<std::string> options;  ///< may be changed between runs

 private:
  [[noreturn]] void Fail(const std::string& problem);

  TempFolder folder;
  std::string dataFolder = folder.Path();
  std::unique_ptr<Process> game;
};

}  // namespace carbox
