// Crash safety of the saved game: a headless run is killed with SIGKILL at random moments and
// restarted on the same data folder each time. After every kill the preferences store must pass
// SQLite's integrity check, every saved record must parse, nothing the game had already saved or
// reported may be lost, and the launch counter never goes backwards.
//
// The kill moments follow the run's own progress: the log file is a pipe the test reads, and the
// run is killed once it has written a random number of log bytes (lines are flushed as they are
// logged, so the kill lands right after some game event), or once a random bound of wall time
// has passed, whichever comes first. CHAINCRAWL_KILLS sets the number of kills
// (default 8; scripts/soak runs 50), CHAINCRAWL_KILL_SEED the seed of the moments and
// CHAINCRAWL_KILL_LOG_BYTES the largest byte count drawn (default 60000). The whole test is
// bounded in wall time: it stops killing once CHAINCRAWL_KILL_SECONDS (default 150) have passed,
// and then requires at least half of the kills to have happened.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Process.h"

namespace {

using Clock = std::chrono::steady_clock;

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  return (end != nullptr && *end == '\0' && n > 0 && n < 100000) ? static_cast<int>(n) : fallback;
}

/// What one look at the store found.
struct StoreState {
  std::string integrity;
  std::map<std::string, std::string> values;  // every text value, by key
  std::vector<std::string> unparsable;       // keys whose JSON record does not parse
  long long launches = 0;
  std::multiset<std::string> items;           // the inventory's uniqueIDs
  /// (place, operation, currency type) -> tally
  std::map<std::tuple<std::string, int, int>, double> tallies;
  std::map<int, double> balances;
};

/// Keys whose values are JSON records the game writes.
bool IsRecordKey(const std::string& key, const std::string& value) {
  static const std::set<std::string> records = {"consumables_data", "inventory_data", "talents_data",
                                                "shop_data", "shop_lootbox_ads"};
  if (records.count(key) != 0) return true;
  return !value.empty() && (value.front() == '{' || value.front() == '[');
}

StoreState ReadStore(const std::string& folder) {
  StoreState s;
  const std::string file = folder + "/prefs.db";
  // Killed before the store was first written: nothing was saved, nothing can be lost.
  if (!std::filesystem::exists(file)) {
    s.integrity = "ok";
    return s;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    s.integrity = std::string("cannot open: ") + (db != nullptr ? sqlite3_errmsg(db) : "?");
    sqlite3_close(db);
    return s;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(stmt, 0);
      if (!s.integrity.empty()) s.integrity += "; ";
      s.integrity += t != nullptr ? reinterpret_cast<const char*>(t) : "";
    }
  }
  sqlite3_finalize(stmt);
  if (sqlite3_prepare_v2(db, "SELECT key, value, typeof(value) FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      std::string type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      if (key == "halvora_game_start_count") s.launches = sqlite3_column_int64(stmt, 1);
      if (type != "text") continue;
      const unsigned char* t = sqlite3_column_text(stmt, 1);
      s.values[key] = t != nullptr ? reinterpret_cast<const char*>(t) : "";
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);

  for (auto& [key, value] : s.values) {
    if (!IsRecordKey(key, value)) continue;
    nlohmann::json j = nlohmann::json::parse(value, nullptr, false);
    if (j.is_discarded()) {
      s.unparsable.push_back(key);
      continue;
    }
    if (key == "inventory_data" && j.contains("items") && j["items"].is_array())
      for (auto& item : j["items"]) s.items.insert(item.value("uniqueID", std::string()));
    if (key == "consumables_data") {
      for (auto& c : j.value("consumables", nlohmann::json::array()))
        s.balances[c.value("type", 0)] += c.value("value", 0.0);
      for (auto& t : j.value("consumablesAnalyticsData", nlohmann::json::array())) {
        auto c = t.value("consumable", nlohmann::json::object());
        s.tallies[{t.value("place", std::string()), t.value("operation", 0), c.value("type", 0)}] += c.value("value", 0.0);
      }
    }
  }
  return s;
}

/// The uniqueIDs the run's log says it removed from the inventory.
std::set<std::string> RemovedItems(const std::string& log) {
  std::set<std::string> out;
  std::istringstream in(log);
  const std::string marker = "Item removed with uniqueID: ";
  for (std::string line; std::getline(in, line);) {
    size_t at = line.find(marker);
    if (at == std::string::npos) continue;
    std::string id = line.substr(at + marker.size());
    if (!id.empty() && id.back() == '.') id.pop_back();
    out.insert(id);
  }
  return out;
}

/// Checks what must hold after every restart; `previous` is the state at the last check.
void CheckStore(const StoreState& now, const StoreState* previous, const std::string& log, int round) {
  SCOPED_TRACE("after kill " + std::to_string(round));
  EXPECT_EQ(now.integrity, "ok");
  EXPECT_TRUE(now.unparsable.empty()) << "unparsable records: " << ::testing::PrintToString(now.unparsable);

  // No item is held twice.
  for (const std::string& id : now.items) EXPECT_EQ(now.items.count(id), 1u) << "item " << id << " is held twice";

  // Each currency's balance is what its tallies say came in minus what went out.
  std::map<int, double> expected;
  for (auto& [key, value] : now.tallies) {
    auto [place, operation, type] = key;
    expected[type] += operation == 1 ? value : -value;
  }
  for (auto& [type, balance] : expected)
    EXPECT_NEAR(now.balances.count(type) ? now.balances.at(type) : 0.0, balance, 0.01 + std::abs(balance) * 1e-5)
        << "currency " << type;

  if (previous == nullptr) return;
  EXPECT_GE(now.launches, previous->launches) << "the launch counter went backwards";
  // What was saved before the kill is still there: tallies never shrink, and an item disappears
  // only when the run said it removed it (a merge or a recycle).
  for (auto& [key, value] : previous->tallies) {
    auto it = now.tallies.find(key);
    EXPECT_TRUE(it != now.tallies.end() && it->second + 1e-6 >= value)
        << "tally " << std::get<0>(key) << " shrank from " << value;
  }
  std::set<std::string> removed = RemovedItems(log);
  for (const std::string& id : previous->items) {
    if (now.items.count(id) == 0) EXPECT_TRUE(removed.count(id) != 0) << "item " << id << " was lost";
  }
}

TEST(KillSafety, RestartsAfterRandomKillsLoseNothingSaved) {
  const int kills = EnvInt("CHAINCRAWL_KILLS", 8);
  const int seconds = EnvInt("CHAINCRAWL_KILL_SECONDS", 150);
  std::mt19937 random(static_cast<unsigned>(EnvInt("CHAINCRAWL_KILL_SEED", 20261229)));
  std::uniform_int_distribution<int> logBytes(0, EnvInt("CHAINCRAWL_KILL_LOG_BYTES", 60000));
  std::uniform_int_distribution<int> lifeMs(200, 4000);

  const std::string dir = testsupport::MakeTempDir("chaincrawl-kill");
  const std::string data = dir + "/data";
  const auto started = Clock::now();
  StoreState previous;
  bool havePrevious = false;
  int done = 0;
  for (int round = 1; round <= kills; ++round) {
    if (Clock::now() - started > std::chrono::seconds(seconds)) break;
    const std::string fifo = dir + "/log" + std::to_string(round);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opened before the run starts, so the run's open for writing finds its reader.
    const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    std::string log;
    {
      testsupport::StartedProcess run(CHAINCRAWL_EXE, {"--headless", "--frames", "100000000", "--data-dir", data,
                                                       "--log-file", fifo, "--seed", std::to_string(round)});
      const size_t target = static_cast<size_t>(logBytes(random));
      const auto deadline = Clock::now() + std::chrono::milliseconds(lifeMs(random));
      bool ended = false;
      while (log.size() < target && !ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;  // its time is up: kill now
        char buffer[4096];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
          log.append(buffer, static_cast<size_t>(n));
        } else if (n == 0 && (p.revents & POLLHUP) != 0) {
          ended = true;
        }
      }
      const auto killedAt = Clock::now();
      run.Signal(SIGKILL);
      testsupport::ProcessResult r = run.Wait();
      fprintf(stderr, "round %d: %zu bytes, kill %.2f s after start, wait %.2f\n", round, log.size(),
              std::chrono::duration<double>(killedAt - started).count(),
              std::chrono::duration<double>(Clock::now() - killedAt).count());
      // What the run logged up to its end.
      for (char buffer[4096];;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        log.append(buffer, static_cast<size_t>(n));
      }
      close(fd);
      // A run that ended on its own before the kill is an error of its own.
      ASSERT_EQ(r.status, 128 + SIGKILL) << "round " << round << " ended with " << r.status << ": " << r.err;
    }
    StoreState now = ReadStore(data);
    CheckStore(now, havePrevious ? &previous : nullptr, log, round);
    if (::testing::Test::HasFailure()) break;
    previous = std::move(now);
    havePrevious = true;
    ++done;
  }
  EXPECT_GE(done, (kills + 1) / 2) << "only " << done << " kills fitted in " << seconds << " s";

  // A last run on the same folder ends normally and finds the game as it was left.
  testsupport::ProcessResult last =
      testsupport::RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "300", "--data-dir", data});
  EXPECT_EQ(last.status, 0) << last.err;
  StoreState after = ReadStore(data);
  CheckStore(after, havePrevious ? &previous : nullptr, "", kills + 1);
  EXPECT_GT(after.launches, previous.launches);
  std::filesystem::remove_all(dir);
}

}  // namespace
