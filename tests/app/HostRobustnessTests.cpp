// The host against a hanging configuration server, signals, bad folders and files, a read-only
// store and leftovers of killed writes, through the real executable.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Prefs.h"
#include "tests/platform/http/LoopbackServer.h"
#include "tests/support/Process.h"

using testsupport::ReadFile;
using testsupport::RunProcess;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Runs the game as a child process under adverse conditions and checks its exit status, error
// output, log, saved files and, where hanging matters, the wall time. Network cases talk to a
// loopback server inside the test process, which can withhold answers and counts requests on its
// own threads. Tests that only need the result wait for the whole run, while the signal test
// starts the process, waits until a request is pending and then interrupts it. Permission cases
// change modes and owners first and, when the tests run as root, start the game as another user.
double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// A configuration server: the two configuration requests answer (the full configuration turns
/// the offline-time tracker on) unless told to hang; "/info" answers the clock or hangs.
class PublisherServer {
 public:
  // Fixed at construction and not changed afterwards, so the handlers can read it without taking
  // the lock.
  struct Behaviour {
    bool configHangs = false;
    bool infoHangs = false;
  };
  explicit PublisherServer(Behaviour b)
      : behaviour(b), server([this](httplib::Server& s) {
          // The answer's "url" points back to this same server, which is how the game gets to the
          // full configuration. The address is asked for when the request comes in, not while the
          // server member is still being built.
          s.Get(R"(/configs/version/.*)", [this](const httplib::Request&, httplib::Response& res) {
            Seen(configRequests);
            // The request is counted before it is held, so a test can see that it arrived even
            // though no answer goes out.
            if (behaviour.configHangs) server.Hold();
            res.set_content(R"({"version":"","debug":false,"gdpr":false,"country":"US","url":")" + server.Base() +
                                "/full.json\"}",
                            "application/json");
          });
          // Has no hanging variant: holding the version answer already keeps the address of this
          // one from the game.
          s.Get("/full.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"internals":{"offline_time_enabled":true},"ad_internals":{"banner_id":"b"}})",
                            "application/json");
          });
          s.Get("/info", [this](const httplib::Request&, httplib::Response& res) {
            Seen(infoRequests);
            if (behaviour.infoHangs) server.Hold();
            // The same time in every answer, so repeated runs cannot differ because of the
            // server's clock.
            res.set_content(R"({"ts_int":1700000000})", "application/json");
          });
        }) {}

  std::string Base() const { return server.Base(); }
  int InfoRequests() const { return infoRequests.load(); }
  /// Blocks until the first configuration request has arrived (false after 30 s).
  bool WaitForConfigRequest() {
    std::unique_lock lock(mutex);
    // The condition is tested before sleeping, so a request that came in before this call returns
    // true at once, and a spurious wake-up just goes back to waiting.
    return arrived.wait_for(lock, std::chrono::seconds(30), [this] { return configRequests.load() > 0; });
  }

 private:
  // The counter is atomic, yet it is raised under the mutex: otherwise the increment and the
  // notification could both fall between the waiter's check and its sleep, and the waiter would
  // miss them.
  void Seen(std::atomic<int>& counter) {
    {
      std::lock_guard lock(mutex);
      ++counter;
    }
    arrived.notify_all();
  }
  Behaviour behaviour;
  // Atomic because the request counts are also read without the lock.
  std::atomic<int> configRequests{0};
  std::atomic<int> infoRequests{0};
  std::mutex mutex;
  std::condition_variable arrived;
  // Declared last on purpose: members are destroyed in reverse order, so the server goes before
  // the counters, mutex and condition variable its handlers use. Moving it up would let a handler
  // touch members that are not built yet or are already gone.
  testing_http::LoopbackServer server;
};

std::vector<std::string> EventNames(const std::string& path) {
  std::vector<std::string> names;
  std::istringstream in(ReadFile(path));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
  return names;
}

// Stops at the first match, so later lines are not even parsed. Returns nothing when the event
// never occurred, and callers assert on that before using the value.
std::optional<nlohmann::json> FirstEvent(const std::string& path, const std::string& name) {
  std::istringstream in(ReadFile(path));
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    nlohmann::json e = nlohmann::json::parse(line);
    if (e.at("event") == name) return e;
  }
  return std::nullopt;
}

struct HostRun : ::testing::Test {
  std::string dir = testsupport::MakeTempDir("chaincrawl-host");
  std::string data = dir + "/data";
  // Tests may take rights away from the folder, so the owner's are added back before deleting.
  // Errors go to `ec` instead of being thrown, so a cleanup problem does not fail the test.
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  // Reads whatever folder `data` names at that moment; a test that ran the game elsewhere has to
  // point `data` there first.
  int StartCount() {
    engine::Prefs::Open(data);
    int n = engine::Prefs::GetInt("halvora_game_start_count", 0);
    engine::Prefs::Close();
    return n;
  }
};

TEST_F(HostRun, AHangingServerTimeRequestDoesNotHoldTheFrames) {
  PublisherServer server({.infoHangs = true});
  const auto start = Clock::now();
  auto r = RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "900", "--data-dir", data, "--config-server",
                                       server.Base(), "--log-file", dir + "/L"});
  const double seconds = SecondsSince(start);
  ASSERT_EQ(r.status, 0) << r.err;
  // Keeps the time limit meaningful: had the game never asked for the time, a quick run would
  // prove nothing about hanging answers.
  EXPECT_GE(server.InfoRequests(), 1) << "the offline-time tracker asked for the server time";
  // A frame that waited for the hanging answer each time would take about 45 s; the bound is far
  // from that and from a normal run (well under a second), so a loaded machine does not fail it.
  EXPECT_LT(seconds, 15.0);
}

TEST_F(HostRun, AnAnsweringServerGivesTheSameRunEveryTime) {
  PublisherServer server({});
  std::vector<std::string> contexts, names;
  for (int run = 0; run < 2; ++run) {
    const std::string events = dir + "/E" + std::to_string(run);
    // Seed and frame count are equal, but each run gets its own data folder; on a shared one the
    // second run would start from the first one's saved state and could differ for that reason
    // alone.
    auto r = RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "900", "--seed", "3", "--data-dir",
                                         data + std::to_string(run), "--config-server", server.Base(),
                                         "--events-file", events});
    ASSERT_EQ(r.status, 0) << r.err;
    std::optional<nlohmann::json> appStart = FirstEvent(events, "app_start");
    ASSERT_TRUE(appStart.has_value());
    // The load time counts simulated time: each answer arrived in the frame after its request.
    contexts.push_back(appStart->at("payload").at("context").get<std::string>());
    std::vector<std::string> list = EventNames(events);
    // The list is turned into one JSON string, so a single comparison covers names, number and
    // order of the events.
    names.push_back(nlohmann::json(list).dump());
  }
  EXPECT_EQ(contexts[0], contexts[1]);
  EXPECT_EQ(names[0], names[1]);
  // Both runs use the same server object, so its count adds up over the two.
  EXPECT_GE(server.InfoRequests(), 2);
}

TEST_F(HostRun, SigintAndSigtermEndTheRunAtOnceWithEverythingSaved) {
  for (int signal : {SIGTERM, SIGINT}) {
    // Each signal gets an unused folder, so the launch count is 1 both times. `data` is reassigned
    // at the end of the loop body, so the suffixes pile up: on Linux the first folder ends in
    // "data15" and the second in "data152".
    const std::string folder = data + std::to_string(signal), log = dir + "/L" + std::to_string(signal);
    PublisherServer server({.configHangs = true});
    // The frame count is far beyond what the run can reach here, so only the signal ends it.
    testsupport::StartedProcess game(CHAINCRAWL_EXE, {"--headless", "--frames", "100000000", "--data-dir", folder,
                                                      "--config-server", server.Base(), "--log-file", log});
    // Proves that the game is up and has a request pending before the signal is sent. The clock
    // starts after this, so start-up time does not count against the limit.
    ASSERT_TRUE(server.WaitForConfigRequest());
    const auto start = Clock::now();
    game.Signal(signal);
    auto r = game.Wait();
    const double seconds = SecondsSince(start);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_LT(seconds, 5.0) << "signal " << signal;  // waiting out the hanging request takes 10 s
    EXPECT_NE(ReadFile(log).find(signal == SIGTERM ? "SIGTERM" : "SIGINT"), std::string::npos) << ReadFile(log);
    data = folder;
    // The launch was counted and saved although the run was cut off during its first configuration
    // request.
    EXPECT_EQ(StartCount(), 1);
    auto settings = nlohmann::json::parse(ReadFile(folder + "/HalvoraSettings.json"));
    EXPECT_FALSE(settings.at("deviceId").get<std::string>().empty());
  }
}

TEST_F(HostRun, BadFoldersAndFilesEndTheRunBeforeItStarts) {
  fs::create_directories(dir + "/folder");
  const std::string file = dir + "/plain-file";
  // The text lets the end of the test show that a file given as the data folder is left as it was.
  std::ofstream(file) << "keep me";
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> said;  // fragments of the error on stderr
  };
  // The first two cases have an unusable data folder. The last two have a good one but an output
  // file whose parent does not exist, and they also show that the game touches nothing in the good
  // folder before it has checked its output paths.
  const Case cases[] = {
      {{"--data-dir", file}, {file, "is not a folder"}},
      {{"--data-dir", file + "/sub"}, {file + "/sub", "Not a directory"}},
      {{"--data-dir", dir + "/folder", "--events-file", dir + "/missing/E"}, {dir + "/missing/E", "No such file or directory"}},
      {{"--data-dir", dir + "/folder", "--log-file", dir + "/missing/L"}, {dir + "/missing/L", "No such file or directory"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless", "--frames", "30"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = RunProcess(CHAINCRAWL_EXE, args);
    // 1 marks a run that could not start, as opposed to the 2 that a malformed command line gives.
    EXPECT_EQ(r.status, 1) << c.args[1] << "\n" << r.err;
    for (const std::string& fragment : c.said) EXPECT_NE(r.err.find(fragment), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadFile(file), "keep me");
  EXPECT_TRUE(fs::is_empty(dir + "/folder")) << "nothing ran";
}

/// Who the game runs as where a folder or file must not be writable: root can write anything,
/// so it hands the run to the unprivileged user.
std::optional<testsupport::RunAs> Unprivileged() {
  // Without root the game simply runs as the current user, whom the file modes already bind.
  if (::geteuid() != 0) return std::nullopt;
  return testsupport::RunAs{65534, 65534};
}

// Replaces the whole mode instead of adding to it, so it serves to take rights away as well as to
// grant them.
void OpenTo(const std::string& path, fs::perms perms) {
  fs::permissions(path, perms);
}

TEST_F(HostRun, AFolderThatCannotBeWrittenEndsTheRunBeforeItStarts) {
  fs::create_directories(data);
  // The parent has to stay readable and searchable for the other user; otherwise the run would
  // fail on reaching the data folder and not on writing to it.
  OpenTo(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                  fs::perms::others_exec);
  OpenTo(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                   fs::perms::others_read | fs::perms::others_exec);
  auto r = RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "30", "--data-dir", data}, Unprivileged());
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("cannot be written"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Permission denied"), std::string::npos) << r.err;
}

TEST_F(HostRun, AStoreThatCannotBeWrittenIsReadAndChangesStayInMemory) {
  // A normal first run creates the store and saves launch count 1, the value the end of the test
  // compares with.
  auto first = RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "60", "--data-dir", data});
  ASSERT_EQ(first.status, 0) << first.err;
  engine::Prefs::Open(data);
  engine::Prefs::SetString("game_level", R"({"currentValue":5,"uniqueID":"game_level"})");
  engine::Prefs::Close();  // the last connection folds the log back into the file

  // The folder stays writable for the game; the store file is not.
  const std::string out = dir + "/out";
  // The events and log go to a separate folder open to everyone, so the game can write them as the
  // other user while the test controls the data folder's rights by itself.
  fs::create_directories(out);
  OpenTo(dir, fs::perms::all);
  OpenTo(out, fs::perms::all);
  std::optional<testsupport::RunAs> user = Unprivileged();
  if (user) {
    // Under root, the first run's files belong to root. The folder and everything in it except the
    // store are handed to the user the game will run as, so the store is the one thing it cannot
    // write.
    ASSERT_EQ(::chown(data.c_str(), user->uid, user->gid), 0);
    for (const auto& e : fs::directory_iterator(data)) {
      if (e.path().filename() != "prefs.db") {
        ASSERT_EQ(::chown(e.path().c_str(), user->uid, user->gid), 0);
      }
    }
  }
  // Needed without root too: there the game owns the store, and only the missing write bit stops
  // it.
  OpenTo(data + "/prefs.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  auto r = RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "900", "--data-dir", data, "--events-file",
                                       out + "/E", "--log-file", out + "/L"},
                      user);
  ASSERT_EQ(r.status, 0) << r.err;
  std::optional<nlohmann::json> levelStart = FirstEvent(out + "/E", "level_start");
  ASSERT_TRUE(levelStart.has_value()) << ReadFile(out + "/L");
  // Level 5 can only come from the seeded store; a game that gave up on reading it would start at
  // level 1.
  EXPECT_EQ(levelStart->at("payload").at("level"), 5);
  EXPECT_NE(ReadFile(out + "/L").find("changes will not be kept"), std::string::npos) << ReadFile(out + "/L");
  // The owner's write right is restored before the test opens the store itself. If the second
  // launch had been saved, the count would be 2.
  OpenTo(data + "/prefs.db", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(StartCount(), 1) << "the launch of the read-only run was not written";
}

TEST_F(HostRun, LeftoversOfAKilledWriteAreSweptAtStart) {
  auto first = RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "30", "--data-dir", data});
  ASSERT_EQ(first.status, 0) << first.err;
  // Gets a process id that belongs to no running process: the child exits at once and is then
  // reaped. `_exit` skips the exit handlers and stream flushing the child inherited from the test
  // program.
  pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  // The name carries the id of the process that was writing; for id 4321 it ends in ".tmp-4321-0".
  const std::string leftover = data + "/HalvoraSettings.json.tmp-" + std::to_string(ended) + "-0";
  // Cut off in the middle of the JSON, as a write that was killed halfway would leave it.
  std::ofstream(leftover) << "{\"deviceId\":";
  auto r = RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "30", "--data-dir", data, "--log-file", dir + "/L"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_NE(ReadFile(dir + "/L").find(leftover), std::string::npos);
  // The sweep must take only the leftover and not the real settings file, whose name is the start
  // of the leftover's.
  EXPECT_TRUE(fs::exists(data + "/HalvoraSettings.json"));
}

}  // namespace
