#pragma once
// Writes straight into the preferences store's table, past engine::Prefs, for tests that need
// values the game itself never writes (64-bit integers, blobs, NULL, wrong types).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/engine/Prefs.h"

namespace testsupport {

/// Stores `sqlValue` (an SQL literal: 5000000000, x'00ff', NULL, 'text', 2.5) under `key` in
/// the store engine::Prefs has open (it is opened at the data folder when closed).
inline void WriteRawPref(const std::string& key, const std::string& sqlValue) {
  if (engine::Prefs::FilePath().empty()) engine::Prefs::HasKey(key);
  const std::string& file = engine::Prefs::FilePath();
  ASSERT_FALSE(file.empty()) << "the preferences store is not on disk";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  std::string quoted = key;
  for (size_t at = quoted.find('\''); at != std::string::npos; at = quoted.find('\'', at + 2)) quoted.insert(at, "'");
  const std::string sql =
      "INSERT INTO prefs(key, value) VALUES('" + quoted + "', " + sqlValue + ") ON CONFLICT(key) DO UPDATE SET value = excluded.value";
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

/// The value under `key` as SQLite shows it (typeof and text), e.g. "integer 5000000000".
inline std::string ReadRawPref(const std::string& key) {
  const std::string& file = engine::Prefs::FilePath();
  if (file.empty()) return "no store";
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return "cannot open";
  sqlite3_stmt* stmt = nullptr;
  std::string out = "missing";
  if (sqlite3_prepare_v2(db, "SELECT typeof(value), CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &stmt,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* type = sqlite3_column_text(stmt, 0);
      const unsigned char* text = sqlite3_column_text(stmt, 1);
      out = std::string(reinterpret_cast<const char*>(type)) + " " + (text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return out;
}

}  // namespace testsupport
