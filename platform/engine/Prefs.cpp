#include "platform/engine/Prefs.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

struct Store {
  sqlite3* db = nullptr;
  std::string path;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  sqlite3_stmt* list = nullptr;
  std::uint64_t writes = 0;
  std::uint64_t saves = 0;
  bool openedEmpty = false;
  int batchDepth = 0;  // WriteTogether calls running; the outermost one commits
};

Store& S() {
  static Store store;
  return store;
}

void CloseStore(Store& s) {
  if (s.batchDepth > 0 && s.db != nullptr) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
  s.batchDepth = 0;
  for (sqlite3_stmt** stmt : {&s.get, &s.put, &s.remove, &s.removeAll, &s.list}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (s.db != nullptr) sqlite3_close(s.db);
  s.db = nullptr;
  s.path.clear();
}

bool IsDamaged(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// Opens `file` (":memory:" for none) with the schema and statements; on failure returns the
/// SQLite error code and message, leaving the store closed.
int OpenStore(Store& s, const std::string& file, std::string& message) {
  int rc = sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto failed = [&](int code) {
    message = s.db != nullptr ? sqlite3_errmsg(s.db) : sqlite3_errstr(code);
    CloseStore(s);
    return code;
  };
  if (rc != SQLITE_OK) return failed(rc);
  sqlite3_extended_result_codes(s.db, 1);
  // WAL with a full sync: each write commits with one flush of the log, and a killed process
  // (or a power cut) keeps every write that returned. A small log is folded back into the file
  // often, so it is rewritten in place rather than grown, which flushes faster.
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "PRAGMA wal_autocheckpoint=100;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
  rc = sqlite3_exec(s.db, setup, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failed(rc);

  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(s.db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  rc = sqlite3_step(check);
  bool ok = rc == SQLITE_ROW &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  if (!ok && rc == SQLITE_ROW) {
    message = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  }
  sqlite3_finalize(check);
  if (!ok) {
    if (rc != SQLITE_ROW) return failed(rc);
    CloseStore(s);
    return SQLITE_CORRUPT;
  }

  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } statements[] = {
      {&s.get, "SELECT value FROM prefs WHERE key = ?1"},
      {&s.put, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
      {&s.remove, "DELETE FROM prefs WHERE key = ?1"},
      {&s.removeAll, "DELETE FROM prefs"},
      {&s.list, "SELECT key, value FROM prefs ORDER BY key"},
  };
  for (auto& [stmt, sql] : statements) {
    rc = sqlite3_prepare_v3(s.db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
  }
  s.path = file == ":memory:" ? std::string() : file;
  return SQLITE_OK;
}

/// Moves a damaged database (and its log) out of the way; returns the new name.
std::string MoveAside(const std::string& file) {
  std::error_code ec;
  std::string aside;
  for (int n = 1;; ++n) {
    aside = fmt::format("{}.corrupt-{}", file, n);
    if (!fs::exists(aside, ec) && !fs::exists(aside + "-wal", ec)) break;
  }
  fs::rename(file, aside, ec);
  if (ec) {
    Debug::LogError(fmt::format("Prefs: could not move \"{}\" aside ({}).", file, ec.message()));
    return {};
  }
  if (fs::exists(file + "-wal", ec)) fs::rename(file + "-wal", aside + "-wal", ec);
  fs::remove(file + "-shm", ec);
  return aside;
}

/// "file:" URI of a path, for opening flags that only URIs carry.
std::string FileUri(const std::string& file, std::string_view query) {
  std::string uri = "file:";
  for (unsigned char c : file) {
    const bool plain = std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
    if (plain) {
      uri.push_back(static_cast<char>(c));
    } else {
      uri += fmt::format("%{:02X}", c);
    }
  }
  uri += '?';
  uri += query;
  return uri;
}

/// Reads every row of the store at `file` without writing anything next to it, into `into` (an
/// open in-memory store). First as a plain reader, which also reads the log of the last writes;
/// where not even that can be set up (a read-only folder without the log's index), as an
/// unchanging file.
bool CopyReadOnly(const std::string& file, Store& into, std::string& message) {
  for (std::string_view query : {"mode=ro", "mode=ro&immutable=1"}) {
    sqlite3* source = nullptr;
    int rc = sqlite3_open_v2(FileUri(file, query).c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* rows = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(source, "SELECT key, value FROM prefs", -1, &rows, nullptr);
    bool copied = rc == SQLITE_OK;
    if (copied) sqlite3_exec(into.db, "BEGIN", nullptr, nullptr, nullptr);
    while (copied && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
      sqlite3_bind_value(into.put, 1, sqlite3_column_value(rows, 0));
      sqlite3_bind_value(into.put, 2, sqlite3_column_value(rows, 1));
      copied = sqlite3_step(into.put) == SQLITE_DONE;
      sqlite3_reset(into.put);
      sqlite3_clear_bindings(into.put);
    }
    if (copied && rc != SQLITE_DONE) copied = false;
    if (!copied) message = source != nullptr ? sqlite3_errmsg(source) : sqlite3_errstr(rc);
    sqlite3_finalize(rows);
    sqlite3_close(source);
    sqlite3_exec(into.db, copied ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    if (copied) return true;
    sqlite3_exec(into.db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
  }
  return false;
}

Store& Opened() {
  Store& s = S();
  if (s.db == nullptr) Prefs::Open(Application::persistentDataPath());
  return s;
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
  // A null pointer would bind SQL NULL; an empty key is a key like any other.
  sqlite3_bind_text(stmt, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

/// Runs a write; `verb` and `key` name it in the error line.
bool Run(Store& s, sqlite3_stmt* stmt, std::string_view verb, std::string_view key) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc != SQLITE_DONE) {
    Debug::LogError(fmt::format("Prefs: could not {} \"{}\" ({}).", verb, key, sqlite3_errmsg(s.db)));
    return false;
  }
  ++s.writes;
  return true;
}

template <class Bind>
void Put(std::string_view key, Bind bind) {
  Store& s = Opened();
  BindKey(s.put, key);
  bind(s.put);
  Run(s, s.put, "write", key);
}

/// Calls read(stmt) when the key holds a value of `type`; false otherwise.
template <class Read>
bool Get(std::string_view key, int type, Read read) {
  Store& s = Opened();
  BindKey(s.get, key);
  bool found = false;
  int rc = sqlite3_step(s.get);
  if (rc == SQLITE_ROW) {
    if (sqlite3_column_type(s.get, 0) == type) {
      read(s.get);
      found = true;
    }
  } else if (rc != SQLITE_DONE) {
    Debug::LogError(fmt::format("Prefs: could not read \"{}\" ({}).", key, sqlite3_errmsg(s.db)));
  }
  sqlite3_reset(s.get);
  sqlite3_clear_bindings(s.get);
  return found;
}

Prefs::Kind KindOfColumn(int type) {
  switch (type) {
    case SQLITE_INTEGER: return Prefs::Kind::Int;
    case SQLITE_FLOAT: return Prefs::Kind::Float;
    case SQLITE_BLOB: return Prefs::Kind::Blob;
    case SQLITE_NULL: return Prefs::Kind::Null;
    default: return Prefs::Kind::String;
  }
}

std::string FloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

bool Prefs::Open(const std::string& folder) {
  Store& s = S();
  CloseStore(s);
  s.writes = 0;
  s.saves = 0;
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::string file = folder + "/prefs.db";
  s.openedEmpty = fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec;
  std::string message;
  int rc = OpenStore(s, file, message);
  if (rc == SQLITE_OK && sqlite3_db_readonly(s.db, "main") == 1) {
    // SQLite fell back to reading a file it may not write; every write would fail.
    CloseStore(s);
    rc = SQLITE_READONLY;
    message = "the file is read-only";
  }
  if (IsDamaged(rc)) {
    std::string aside = MoveAside(file);
    if (!aside.empty()) {
      Debug::LogError(fmt::format(
          "Prefs: \"{}\" is not a usable database ({}); moved it to \"{}\" and started a fresh store.", file, message,
          aside));
      rc = OpenStore(s, file, message);
    }
  }
  if (rc == SQLITE_OK) return true;
  std::string memoryMessage;
  OpenStore(s, ":memory:", memoryMessage);
  // A store that can be read but not written (a read-only file or folder): the saved values are
  // played with, and changes live in memory.
  std::string readMessage;  // why reading failed too; the open error says more
  if (fs::exists(file, ec) && CopyReadOnly(file, s, readMessage)) {
    Debug::LogError(fmt::format("Prefs: \"{}\" cannot be written ({}); its saved values were read, but changes will "
                                "not be kept after this session.",
                                file, message));
    return false;
  }
  Debug::LogError(
      fmt::format("Prefs: could not open \"{}\" ({}); values will not be kept after this session.", file, message));
  return false;
}

void Prefs::Close() { CloseStore(S()); }

bool Prefs::IsOpen() { return S().db != nullptr; }

bool Prefs::OpenedEmptyFile() { return S().openedEmpty; }

const std::string& Prefs::FilePath() { return S().path; }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::string value(defaultValue);
  Get(key, SQLITE_TEXT, [&](sqlite3_stmt* stmt) {
    value.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                 static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
  });
  return value;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Put(key, [&](sqlite3_stmt* stmt) {
    sqlite3_bind_text(stmt, 2, value.empty() ? "" : value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  });
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
  int value = defaultValue;
  Get(key, SQLITE_INTEGER, [&](sqlite3_stmt* stmt) {
    sqlite3_int64 v = sqlite3_column_int64(stmt, 0);
    if (v < std::numeric_limits<int>::min()) v = std::numeric_limits<int>::min();
    if (v > std::numeric_limits<int>::max()) v = std::numeric_limits<int>::max();
    value = static_cast<int>(v);
  });
  return value;
}

void Prefs::SetInt(std::string_view key, int value) {
  Put(key, [&](sqlite3_stmt* stmt) { sqlite3_bind_int64(stmt, 2, value); });
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  float value = defaultValue;
  Get(key, SQLITE_FLOAT, [&](sqlite3_stmt* stmt) {
    double v = sqlite3_column_double(stmt, 0);
    double limit = std::numeric_limits<float>::max();
    value = v > limit ? std::numeric_limits<float>::max()
                      : (v < -limit ? -std::numeric_limits<float>::max() : static_cast<float>(v));
  });
  return value;
}

void Prefs::SetFloat(std::string_view key, float value) {
  Put(key, [&](sqlite3_stmt* stmt) { sqlite3_bind_double(stmt, 2, static_cast<double>(value)); });
}

std::optional<Prefs::Kind> Prefs::KindOf(std::string_view key) {
  Store& s = Opened();
  BindKey(s.get, key);
  std::optional<Kind> kind;
  if (sqlite3_step(s.get) == SQLITE_ROW) kind = KindOfColumn(sqlite3_column_type(s.get, 0));
  sqlite3_reset(s.get);
  sqlite3_clear_bindings(s.get);
  return kind;
}

std::string_view Prefs::KindName(Kind kind) {
  switch (kind) {
    case Kind::String: return "text";
    case Kind::Int: return "an integer";
    case Kind::Float: return "a float";
    case Kind::Blob: return "a blob";
    case Kind::Null: return "NULL";
  }
  return "an unknown value";
}

bool Prefs::HasKey(std::string_view key) {
  Store& s = Opened();
  BindKey(s.get, key);
  bool found = sqlite3_step(s.get) == SQLITE_ROW;
  sqlite3_reset(s.get);
  sqlite3_clear_bindings(s.get);
  return found;
}

void Prefs::DeleteKey(std::string_view key) {
  Store& s = Opened();
  BindKey(s.remove, key);
  Run(s, s.remove, "delete", key);
}

void Prefs::DeleteAll() {
  Store& s = Opened();
  Run(s, s.removeAll, "delete every key of", s.path);
}

void Prefs::Save() { ++Opened().saves; }

std::vector<Prefs::Entry> Prefs::Entries() {
  Store& s = Opened();
  std::vector<Entry> entries;
  while (sqlite3_step(s.list) == SQLITE_ROW) {
    Entry e;
    e.key.assign(reinterpret_cast<const char*>(sqlite3_column_text(s.list, 0)),
                 static_cast<size_t>(sqlite3_column_bytes(s.list, 0)));
    e.kind = KindOfColumn(sqlite3_column_type(s.list, 1));
    switch (e.kind) {
      case Kind::Int: e.text = std::to_string(sqlite3_column_int64(s.list, 1)); break;
      case Kind::Float: e.text = FloatText(static_cast<float>(sqlite3_column_double(s.list, 1))); break;
      case Kind::Null: break;
      default: {
        const void* bytes = e.kind == Kind::Blob ? sqlite3_column_blob(s.list, 1) : sqlite3_column_text(s.list, 1);
        if (bytes != nullptr)
          e.text.assign(static_cast<const char*>(bytes), static_cast<size_t>(sqlite3_column_bytes(s.list, 1)));
      }
    }
    entries.push_back(std::move(e));
  }
  sqlite3_reset(s.list);
  return entries;
}

bool Prefs::WriteTogether(const std::function<void()>& writes) {
  Store& s = Opened();
  if (s.batchDepth > 0) {
    // Joins the running batch: the outer call commits or drops everything.
    writes();
    return true;
  }
  if (sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Debug::LogError(fmt::format("Prefs: could not start writing together ({}); nothing was written.",
                                sqlite3_errmsg(s.db)));
    return false;
  }
  s.batchDepth = 1;
  auto rollback = [&](std::string_view why) {
    // The store may have been closed inside (Open, Close): then it already rolled back.
    if (s.batchDepth > 0 && s.db != nullptr) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    s.batchDepth = 0;
    Debug::LogError(fmt::format("Prefs: writes made together were dropped ({}).", why));
  };
  try {
    writes();
  } catch (...) {
    rollback("an error while they were made");
    throw;
  }
  if (s.batchDepth == 0 || s.db == nullptr) {
    Debug::LogError("Prefs: the store was closed while writes were made together; they were dropped.");
    return false;
  }
  if (sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::string why = sqlite3_errmsg(s.db);
    rollback(why);
    return false;
  }
  s.batchDepth = 0;
  return true;
}

std::uint64_t Prefs::WriteCount() { return S().writes; }
std::uint64_t Prefs::SaveCount() { return S().saves; }

}  // namespace engine
