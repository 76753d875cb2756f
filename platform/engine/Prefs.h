#pragma once
// The key-value preferences store: one SQLite database, "prefs.db" in the persistent data
// folder, with one table of key and typed value (text, integer or float). Every write is
// committed and flushed to disk before it returns, so a killed process loses nothing it wrote.
// Opened on first use at Application::persistentDataPath(), or explicitly with Open(folder).
// A file there that is not a usable database is moved aside to "prefs.db.corrupt-<n>" (with an
// error line) and a fresh store is used. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Prefs {
 public:
  /// The stored text, or `defaultValue` when the key is missing or holds another type.
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  /// The stored integer, or `defaultValue` when the key is missing or holds another type.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  /// The stored float, or `defaultValue` when the key is missing or holds another type.
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Every write is already on disk; Save only counts the request.
  static void Save();

  /// Runs `writes` and commits every store write it makes as one: a process killed at any
  /// moment keeps all of them or none. Writes read back inside `writes` as made. A call inside
  /// another joins the outer one, which commits or drops everything. When `writes` throws,
  /// nothing of it is kept and the exception is passed on; when the commit fails, nothing is kept
  /// and false is returned; both with an error line. Values held in memory (a store that cannot
  /// be written) are kept or dropped the same way.
  static bool WriteTogether(const std::function<void()>& writes);

  /// Opens (or creates) folder/prefs.db, closing any store open before. False when the store
  /// could not be opened for writing; values then live in memory for this session only, with an
  /// error line saying that changes will not be kept. A store that can be read but not written
  /// (a read-only file or folder) has its saved values copied into that memory first.
  static bool Open(const std::string& folder);
  static void Close();
  static bool IsOpen();
  /// Whether the store file was there but empty (zero bytes) when the store was opened.
  static bool OpenedEmptyFile();
  /// The database file in use (empty when closed or in memory).
  static const std::string& FilePath();

  /// What is stored under a key: text, integer, float, or a blob or NULL that the game never
  /// writes (a damaged or hand-edited store).
  enum class Kind : int { String = 0, Int = 1, Float = 2, Blob = 3, Null = 4 };
  /// The kind of the value under `key`; nothing when the key is missing.
  static std::optional<Kind> KindOf(std::string_view key);
  /// "text", "an integer", "a float", "a blob", "NULL", for messages.
  static std::string_view KindName(Kind kind);

  // Test hooks.
  struct Entry {
    std::string key;
    Kind kind = Kind::String;
    std::string text;  // the value as text (floats in their shortest form)
    bool operator==(const Entry&) const = default;
  };
  /// Every stored key and value, by key.
  static std::vector<Entry> Entries();
  /// Writes committed (Set*, DeleteKey, DeleteAll) and Save calls since the store was opened.
  static std::uint64_t WriteCount();
  static std::uint64_t SaveCount();
};

}  // namespace engine
