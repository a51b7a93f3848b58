/*
 * Holds two tables in memory and keeps an SQLite database in step with them. Open locks the folder
 * and loads both, starting afresh if the file is damaged. From then on Set and Delete change
 * memory and note the key in `changed`; Commit, run in the frame's commit phase and once more on
 * destruction, writes the noted keys in one transaction. A failed write leaves the notes in place
 * for a later Commit.
 */
#include "engine/store/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace carbox {
namespace {

constexpr double kRetrySeconds = 1;

struct SqlError : std::runtime_error {
  SqlError(int sqlCode, const char* message) : std::runtime_error(message), code(sqlCode) {}

  /// SQLITE_ERROR is what a database with other columns gives.
  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

// Read and WriteChanges rely on the order here: `select` gives the key and then the value, and
// `replace` takes them likewise.
struct Schema {
  const char *create, *select, *replace, *remove;
};

// The value column has no type, so SQLite keeps integers, reals and texts as they were bound and
// Read can tell them apart. A TEXT column would turn the numbers into text.
constexpr Schema kPrefs{"CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", "SELECT key, value FROM prefs",
                        "REPLACE INTO prefs(key, value) VALUES(?, ?)", "DELETE FROM prefs WHERE key = ?"};
constexpr Schema kObjects{"CREATE TABLE IF NOT EXISTS objects(key TEXT PRIMARY KEY, json TEXT)",
                          "SELECT key, json FROM objects", "REPLACE INTO objects(key, json) VALUES(?, ?)",
                          "DELETE FROM objects WHERE key = ?"};

std::string TextColumn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // Built with its byte count, so a zero byte inside does not cut it short. NULL reads as an empty
  // text.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

bool NoRoomIn(const std::string& folder) {
  struct statvfs disk {};
  return statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0;
}

}  // namespace

/// One connection. Every failure is a SqlError.
class SaveFile::Database {
 public:
  explicit Database(const std::string& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands over a connection even when opening fails. Taking it before the check
    // gets it closed, and Check reads its message from it.
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, 200);
  }

  void Run(const char* sql, std::initializer_list<Value> arguments = {},
           const std::function<void(sqlite3_stmt*)>& eachRow = {}) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
    // Finalizes the statement on every way out, including a throw from `eachRow`.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    int index = 0;
    for (const Value& argument : arguments) Check(Bind(prepared, ++index, argument));
    int result;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
      if (eachRow) eachRow(prepared);
    Check(result);
  }

  void Read(const Schema& schema, Table& table) {
    Run(schema.create);
    Run(schema.select, {}, [&](sqlite3_stmt* row) {
      // The type is asked for before the value is read, since reading may convert it. Rows go
      // straight into the table and not through Set, so loading marks nothing as changed.
      switch (sqlite3_column_type(row, 1)) {
        case SQLITE_NULL: break;
        case SQLITE_INTEGER: table.rows[TextColumn(row, 0)] = int64_t{sqlite3_column_int64(row, 1)}; break;
        case SQLITE_FLOAT: table.rows[TextColumn(row, 0)] = sqlite3_column_double(row, 1); break;
        default: table.rows[TextColumn(row, 0)] = TextColumn(row, 1);
      }
    });
  }

  void WriteChanges(const Schema& schema, const Table& table) {
    for (const std::string& key : table.changed) {
      // What the table holds now decides, not what was done to it: a key set and then deleted
      // within a frame is simply removed, which does no harm if it was not stored.
      if (const Value* value = table.Find(key))
        Run(schema.replace, {key, *value});
      else
        Run(schema.remove, {key});
    }
  }

  // Ignores its result, as there may be no transaction to undo when BEGIN itself failed.
  void RollBack() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

 private:
  static int Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes no copy, so the text must outlive the statement. It does: the arguments
    // last until Run has returned.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  void Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) throw SqlError(result, sqlite3_errmsg(connection.get()));
  }

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
};

const SaveFile::Value* SaveFile::Table::Find(std::string_view key) const {
  const auto found = rows.find(key);
  return found == rows.end() ? nullptr : &found->second;
}

void SaveFile::Table::Set(std::string_view key, Value value) {
  // Setting an equal value each frame thus costs no write. The kind counts too: a whole 1 and a
  // real 1.0 differ.
  if (const Value* old = Find(key); old && *old == value) return;
  rows.insert_or_assign(std::string(key), std::move(value));
  changed.emplace(key);
}

void SaveFile::Table::Delete(std::string_view key) {
  if (rows.erase(std::string(key))) changed.emplace(key);
}

void SaveFile::Table::DeleteAll() {
  // The keys must be noted before the rows go, or Commit would not know what to remove from the
  // file.
  for (const auto& [key, value] : rows) changed.insert(key);
  rows.clear();
}

SaveFile::SaveFile() { World::On(Phase::Commit).Subscribe(*this, &SaveFile::Commit); }

SaveFile::~SaveFile() {
  // Lifts the wait after a failed write, so that the last Commit is tried at once. The database
  // closes before the lock is released, so the next process finds it closed.
  nextRetry = 0;
  Commit();
  database.reset();
  if (lockFile >= 0) close(lockFile);
}

void SaveFile::Open(const std::string& folder) {
  Lock(folder);
  const std::string path = folder + "/save.db";
  try {
    try {
      Load(path);
    } catch (const SqlError& error) {
      // An error such as a busy file says nothing about the contents, so the save stays where it
      // is. The outer handler reports it, as it does a failure of MoveAside or of the second Load.
      if (!error.MeansDamage()) throw;
      MoveAside(path);
      Log::Error("The save was damaged ({}). It is kept as {}, and the game starts afresh.", error.what(), movedAside);
      Load(path);
    }
  } catch (const SqlError& error) {
    database.reset();
    // SQLite tells a full disk apart only when the file itself grows; its index beside it fails as "disk I/O error".
    const bool full = error.code == SQLITE_FULL || (error.code == SQLITE_IOERR && NoRoomIn(folder));
    throw std::runtime_error(
        fmt::format("The save {} cannot be opened: {}.", path, full ? "the disk is full" : error.what()));
  }
}

void SaveFile::Lock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The lock lasts as long as this descriptor is open. O_CLOEXEC keeps a program started from here
  // from inheriting it.
  lockFile = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFile < 0) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("The data folder {} cannot be written: {}.", folder, reason));
  }
  if (flock(lockFile, LOCK_EX | LOCK_NB) != 0)
    throw std::runtime_error(fmt::format("Another Carbox is already using the data folder {}.", folder));
}

void SaveFile::Load(const std::string& path) {
  // A first try may have read some rows before it failed; they must not mix with the fresh save.
  prefs = objects = {};
  database = std::make_unique<Database>(path);
  database->Run("PRAGMA quick_check(1)", {}, [](sqlite3_stmt* row) {
    // Thrown as corruption, so that MeansDamage holds and Open moves the file aside.
    if (TextColumn(row, 0) != "ok") throw SqlError(SQLITE_CORRUPT, "it fails its integrity check");
  });
  database->Run("PRAGMA journal_mode = WAL");
  database->Run("PRAGMA synchronous = NORMAL");  // in WAL mode this still never leaves half a transaction
  database->Read(kPrefs, prefs);
  database->Read(kObjects, objects);
}

void SaveFile::MoveAside(const std::string& path) {
  int number = 0;
  do movedAside = fmt::format("{}.damaged-{}", path, ++number);
  while (Files::Exists(movedAside));
  // Before closing, which would delete a log that may hold the newest progress.
  for (const char* suffix : {"-wal", "-shm"}) std::rename((path + suffix).c_str(), (movedAside + suffix).c_str());
  // A failure carries a code that does not count as damage, so Open gives up instead of trying
  // again.
  if (std::rename(path.c_str(), movedAside.c_str()) != 0) throw SqlError(SQLITE_CANTOPEN, std::strerror(errno));
  database.reset();
}

void SaveFile::Commit() {
  // There is no database before Open has succeeded.
  if (!database || (prefs.changed.empty() && objects.changed.empty()) || Time::RealNow() < nextRetry) return;
  try {
    // Takes the write lock at the start, so a busy database fails here and not halfway through the
    // changes.
    database->Run("BEGIN IMMEDIATE");
    database->WriteChanges(kPrefs, prefs);
    database->WriteChanges(kObjects, objects);
    database->Run("COMMIT");
    // Reached after COMMIT alone, so a failure keeps the keys for the next try.
    prefs.changed.clear();
    objects.changed.clear();
    failing = false;
  } catch (const SqlError& error) {
    database->RollBack();
    // Without the wait, each frame could spend up to the busy timeout of 200 ms on another failing
    // try.
    nextRetry = Time::RealNow() + kRetrySeconds;
    // The first failure in a row is reported and the later ones are silent, until a success resets
    // `failing`.
    if (std::exchange(failing, true)) return;
    Log::Error("The save cannot be written: {}.", error.what());
    writeFailed(error.what());
  }
}

}  // namespace carbox
