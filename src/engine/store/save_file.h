#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/core/event.h"

namespace carbox {

/// The save behind Prefs and ObjectStore: two tables in memory, whose changes go to SQLite once a frame as one
/// transaction. Until it is opened it is only in memory. Reached as `Shared<SaveFile>()`.
class SaveFile : public Tracked {
 public:
  using Value = std::variant<int64_t, double, std::string>;

  class Table {
   public:
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

   private:
    friend class SaveFile;

    std::map<std::string, Value, std::less<>> rows;
    std::set<std::string> changed;
  };

  SaveFile();
  ~SaveFile() override;

  /// Reads `save.db` in `folder`, creating both when missing, and keeps other games out of the folder. A damaged file
  /// is moved aside. Throws std::runtime_error with one plain sentence when the folder cannot be used.
  void Open(const std::string& folder);
  /// Where Open put a damaged save; empty when it found none.
  const std::string& MovedAside() const { return movedAside; }

  /// Runs by itself at the end of every frame. Changes that could not be written are kept and tried again.
  void Commit();
  /// Raised with the reason when writing begins to fail.
  Event<const std::string&> writeFailed;

  Table prefs, objects;

 private:
  class Database;

  void Lock(const std::string& folder);
  void Load(const std::string& path);
  void MoveAside(const std::string& path);

  std::unique_ptr<Database> database;
  int lockFile = -1;
  std::string movedAside;
  bool failing = false;
  double nextRetry = 0;  ///< real time
};

}  // namespace carbox
