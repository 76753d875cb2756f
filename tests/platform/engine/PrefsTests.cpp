/*
 * Drives the preference store through real files: values are written, the store is closed, the
 * file is reopened, damaged, made read-only or left behind by a killed child process, and the
 * values are compared again. Prefs, Debug and Application are used through static calls, so their
 * state belongs to the whole process and the fixture has to reset it around each test. Failures
 * are observed through captured log lines as well as return values. Tests that alter the file from
 * outside close the store first and open it again afterwards.
 */
#include "platform/engine/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"

namespace {

namespace fs = std::filesystem;
using engine::Debug;
using engine::LogType;
using engine::Prefs;
using Kind = engine::Prefs::Kind;

class PrefsTest : public ::testing::Test {
 protected:
  // Does not open the store, because the lazy opening is itself under test and some tests must
  // prepare files or fork before anything is open.
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    folder = engine::Application::UseTemporaryDataPath();
  }
  void TearDown() override {
    // Closing comes before the folder is removed; the static store would otherwise stay open on a
    // deleted file and carry over into the next test.
    Prefs::Close();
    // With an error code, remove_all reports a failed cleanup here instead of throwing out of
    // TearDown.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  std::string folder;
};

TEST_F(PrefsTest, OpensLazilyInThePersistentDataFolder) {
  EXPECT_FALSE(Prefs::IsOpen());
  // This read is the first use and is what opens the store, so the IsOpen check before it must
  // stay first.
  EXPECT_FALSE(Prefs::HasKey("game_level"));
  EXPECT_TRUE(Prefs::IsOpen());
  EXPECT_EQ(Prefs::FilePath(), folder + "/prefs.db");
  EXPECT_TRUE(fs::exists(folder + "/prefs.db"));
}

TEST_F(PrefsTest, TypedValuesDefaultsAndDeletion) {
  EXPECT_EQ(Prefs::GetString("missing"), "");
  EXPECT_EQ(Prefs::GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(Prefs::GetInt("missing"), 0);
  EXPECT_EQ(Prefs::GetInt("missing", 4), 4);
  EXPECT_EQ(Prefs::GetFloat("missing", 0.5f), 0.5f);

  Prefs::SetString("game_level", R"({"currentValue":3,"uniqueID":"game_level"})");
  Prefs::SetInt("count", -7);
  Prefs::SetFloat("volume", 0.1f);
  // The empty string is an ordinary key, not an error or a synonym for a missing one.
  Prefs::SetString("", "empty key");
  EXPECT_EQ(Prefs::GetString("game_level"), R"({"currentValue":3,"uniqueID":"game_level"})");
  EXPECT_EQ(Prefs::GetInt("count"), -7);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Prefs::GetString(""), "empty key");
  // A key read as another type than it holds gives the default.
  EXPECT_EQ(Prefs::GetInt("game_level", 11), 11);
  // Nothing is converted between types: "count" holds -7, yet reading it as a string gives the
  // default and not "-7".
  EXPECT_EQ(Prefs::GetString("count", "x"), "x");
  EXPECT_EQ(Prefs::GetFloat("count", 2.0f), 2.0f);
  EXPECT_EQ(Prefs::GetInt("volume", 3), 3);

  Prefs::SetInt("count", 8);  // replaces
  EXPECT_EQ(Prefs::GetInt("count"), 8);
  Prefs::SetString("count", "now text");  // a new type replaces too
  EXPECT_EQ(Prefs::GetString("count"), "now text");

  EXPECT_TRUE(Prefs::HasKey("volume"));
  Prefs::DeleteKey("volume");
  EXPECT_FALSE(Prefs::HasKey("volume"));
  // Deleting an unknown key must be silent; the error count at the end of the test confirms it.
  Prefs::DeleteKey("never there");
  Prefs::DeleteAll();
  EXPECT_TRUE(Prefs::Entries().empty());
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(PrefsTest, ListingAndCounters) {
  Prefs::SetString("b", "text");
  Prefs::SetInt("a", 2147483647);
  Prefs::SetFloat("c", 1.0f / 3.0f);
  Prefs::Save();
  // Entries come back ordered by key, although they were written b, a, c. The float appears as its
  // shortest text, eight digits for a third.
  EXPECT_EQ(Prefs::Entries(), (std::vector<Prefs::Entry>{
                                  {"a", Kind::Int, "2147483647"},
                                  {"b", Kind::String, "text"},
                                  {"c", Kind::Float, "0.33333334"},
                              }));
  EXPECT_EQ(Prefs::WriteCount(), 3u);
  EXPECT_EQ(Prefs::SaveCount(), 1u);
  Prefs::DeleteKey("a");
  Prefs::DeleteAll();
  // Each delete call adds one to the count however many keys it removes: DeleteAll drops both "b"
  // and "c" here, and 3 + 1 + 1 gives 5.
  EXPECT_EQ(Prefs::WriteCount(), 5u);
  (void)Prefs::GetString("b");
  (void)Prefs::HasKey("b");
  EXPECT_EQ(Prefs::WriteCount(), 5u);  // reads do not count
}

TEST_F(PrefsTest, ValuesSurviveAReopen) {
  // The explicit length keeps the bytes after the embedded nul: 3 letters, the nul, 7 characters
  // and a 3-byte UTF-8 sign make 14. Without it the string would end after "nul".
  std::string odd("nul\0inside \xe2\x82\xac", 14);
  Prefs::SetString("installed_versions", R"({"items":["1.0.0"],"uniqueID":"installed_versions"})");
  Prefs::SetString("odd", odd);
  Prefs::SetInt("min", std::numeric_limits<int>::min());
  Prefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  Prefs::SetFloat("big", -std::numeric_limits<float>::max());
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  // The listing is taken before closing so that the reopened store can be compared as a whole,
  // types and texts included.
  auto before = Prefs::Entries();
  Prefs::Close();
  EXPECT_FALSE(Prefs::IsOpen());

  ASSERT_TRUE(Prefs::Open(folder));
  EXPECT_EQ(Prefs::Entries(), before);
  EXPECT_EQ(Prefs::GetString("odd"), odd);
  EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(Prefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(Prefs::GetFloat("big"), -std::numeric_limits<float>::max());
  EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PrefsTest, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreUsed) {
  std::string file = folder + "/prefs.db";
  std::string garbage = "this is not a database, just some text that someone left here\n";
  garbage.resize(8192, 'x');
  // The second pass finds ".corrupt-1" already taken and must choose ".corrupt-2", so an earlier
  // damaged file is never overwritten.
  for (int n = 1; n <= 2; ++n) {
    // Cleared in each pass, so that the count of exactly one error below belongs to this opening
    // alone.
    Debug::ClearCapture();
    ASSERT_TRUE(engine::Files::WriteAtomic(file, garbage));
    EXPECT_TRUE(Prefs::Open(folder));
    std::string aside = file + ".corrupt-" + std::to_string(n);
    EXPECT_EQ(engine::Files::ReadText(aside), garbage) << "the damaged file is kept for inspection";
    ASSERT_EQ(Debug::Count(LogType::Error), 1u);
    std::string line = Debug::Texts(LogType::Error)[0];
    EXPECT_NE(line.find("is not a usable database"), std::string::npos) << line;
    EXPECT_NE(line.find("moved it to \"" + aside + "\""), std::string::npos) << line;

    // Writing, closing and reopening shows that the replacement is a real file on disk and not a
    // store held only in memory.
    Prefs::SetInt("game_level", 5);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(folder));
    EXPECT_EQ(Prefs::GetInt("game_level"), 5);
    Prefs::Close();
  }
}

TEST_F(PrefsTest, ADamagedDatabaseIsMovedAside) {
  ASSERT_TRUE(Prefs::Open(folder));
  // 300 values of 200 bytes are 60000 bytes, well over the three pages of 4096 that the size check
  // below asks for. The overwritten range therefore lies inside the file.
  for (int i = 0; i < 300; ++i) Prefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
  Prefs::Close();  // checkpoints the log into the file
  std::string file = folder + "/prefs.db";
  ASSERT_GT(fs::file_size(file), 3u * 4096u);
  {
    // Opening for both input and output keeps the existing bytes; output alone would truncate the
    // file. The first page stays intact, so the file still begins like a database and the damage
    // sits further in.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096);  // page 2 onward: the table's pages
    std::string junk(2 * 4096, '\xA5');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  EXPECT_TRUE(Prefs::Open(folder));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "is not a usable database"));
  EXPECT_TRUE(fs::exists(file + ".corrupt-1"));
  EXPECT_TRUE(Prefs::Entries().empty());
  Prefs::SetInt("fresh", 1);
  EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

TEST_F(PrefsTest, AnUnopenableFolderFallsBackToMemoryWithAnError) {
  std::string blocker = folder + "/a-file";
  ASSERT_TRUE(engine::Files::WriteAtomic(blocker, "x"));
  // The return value says whether the store on disk could be used. False still leaves a working
  // store in memory, recognisable by its empty FilePath.
  EXPECT_FALSE(Prefs::Open(blocker));  // a file where the folder should be
  EXPECT_TRUE(Debug::Contains(LogType::Error, "values will not be kept after this session"));
  EXPECT_TRUE(Prefs::IsOpen());
  EXPECT_EQ(Prefs::FilePath(), "");
  Prefs::SetInt("k", 3);
  EXPECT_EQ(Prefs::GetInt("k"), 3);
}

/// Runs `check` in a child process that cannot write what the test made read-only (run as root
/// the child becomes the unprivileged user, since root writes anything) and returns its report.
std::string InAChildThatCannotWrite(const std::function<std::string()>& check) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    std::string report = "could not drop privileges";
    // The group is changed first, because a process that has given up the root user may no longer
    // change its group. If either call fails, the check is not run and the report text makes the
    // caller's comparison fail.
    if (::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0)) report = check();
    // Results travel as text because a failed expectation in the child would not be seen by the
    // parent's test run.
    const ssize_t written = ::write(pipeFds[1], report.data(), report.size());
    ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  ::close(pipeFds[1]);
  std::string report;
  char buffer[4096];
  // Reading ends when no write end is open any more, which is why the parent closes its own copy
  // first. Waiting for the child before reading could hang if the report were larger than the
  // pipe's buffer.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  ::waitpid(child, nullptr, 0);
  return report;
}

TEST_F(PrefsTest, AStoreThatCannotBeWrittenIsReadAndChangesStayInMemory) {
  // The layouts differ in what is blocked: only the files, the folder as well, or the folder with
  // a log that still holds the newest value.
  enum class Layout { ReadOnlyFile, ReadOnlyFolder, ReadOnlyFolderWithLog };
  for (Layout layout : {Layout::ReadOnlyFile, Layout::ReadOnlyFolder, Layout::ReadOnlyFolderWithLog}) {
    const std::string store = folder + "/store" + std::to_string(static_cast<int>(layout));
    ASSERT_TRUE(Prefs::Open(store));
    Prefs::SetString("game_level", R"({"currentValue":5,"uniqueID":"game_level"})");
    Prefs::SetInt("count", 3);
    Prefs::Close();
    if (layout == Layout::ReadOnlyFolderWithLog) {
      // The last write is still in the log next to the file, as after a killed game.
      pid_t writer = ::fork();
      if (writer == 0) {
        Prefs::Open(store);
        // The child leaves without closing the store, so the 4 stays in the log and is not merged
        // into the file. A reader that ignored the log would see 3.
        Prefs::SetInt("count", 4);
        ::_exit(0);
      }
      ::waitpid(writer, nullptr, 0);
      ASSERT_TRUE(fs::exists(store + "/prefs.db-wal"));
    }
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // A folder needs the execute bits before the files inside it can be reached, even for reading.
    const auto listable = readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // The parent folder must be passable for the unprivileged child too; the owner keeps write
    // access so that the next layout can create its store.
    fs::permissions(folder, listable | fs::perms::owner_write);
    for (const auto& e : fs::directory_iterator(store)) fs::permissions(e.path(), readOnly);
    if (layout == Layout::ReadOnlyFile) {
      fs::permissions(store, fs::perms::all);
    } else {
      fs::permissions(store, listable);
    }
    const std::string expectedCount = layout == Layout::ReadOnlyFolderWithLog ? "4" : "3";

    std::string report = InAChildThatCannotWrite([&] {
      std::string r;
      Debug::ClearCapture();
      Prefs::Open(store);
      r += "level=" + Prefs::GetString("game_level") + ";count=" + std::to_string(Prefs::GetInt("count"));
      Prefs::SetInt("count", 9);
      r += ";after=" + std::to_string(Prefs::GetInt("count"));
      r += Debug::Contains(LogType::Error, "changes will not be kept") ? ";said" : ";silent";
      // One message has to cover both the opening and the later write, hence exactly one error.
      r += ";errors=" + std::to_string(Debug::Count(LogType::Error));
      return r;
    });
    EXPECT_EQ(report, R"(level={"currentValue":5,"uniqueID":"game_level"};count=)" + expectedCount +
                          ";after=9;said;errors=1")
        << static_cast<int>(layout);

    // Write access is restored so that the store can be reopened normally and the folder removed
    // in TearDown.
    fs::permissions(store, fs::perms::owner_all);
    for (const auto& e : fs::directory_iterator(store)) fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Prefs::Open(store));
    EXPECT_EQ(Prefs::GetInt("count"), std::stoi(expectedCount)) << "nothing was written";
    Prefs::Close();
  }
}

TEST_F(PrefsTest, EdgeFloatsSurviveAReopen) {
  const float fmax = std::numeric_limits<float>::max();
  Prefs::SetFloat("max", fmax);
  Prefs::SetFloat("min", -fmax);
  Prefs::SetFloat("negativeZero", -0.0f);
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(folder));
  EXPECT_EQ(Prefs::GetFloat("max"), fmax);
  EXPECT_EQ(Prefs::GetFloat("min"), -fmax);
  // Negative zero equals zero in a float comparison, so only the sign bit shows whether it was
  // kept. The default of 1.0f would reveal a lost key.
  EXPECT_TRUE(std::signbit(Prefs::GetFloat("negativeZero", 1.0f)));
  EXPECT_EQ(Prefs::GetFloat("negativeZero", 1.0f), 0.0f);
}

TEST_F(PrefsTest, AnEmptyStoreFileIsNoticed) {
  Prefs::Open(folder);
  // A folder without any file does not count: the flag is about a file that existed with zero
  // bytes.
  EXPECT_FALSE(Prefs::OpenedEmptyFile());
  Prefs::Close();
  std::ofstream(folder + "/prefs.db", std::ios::trunc).close();
  // The log files go too, so that none of the old contents can be recovered from them.
  fs::remove(folder + "/prefs.db-wal");
  fs::remove(folder + "/prefs.db-shm");
  EXPECT_TRUE(Prefs::Open(folder));
  EXPECT_TRUE(Prefs::OpenedEmptyFile());
  Prefs::SetInt("k", 1);
  Prefs::Close();
  EXPECT_TRUE(Prefs::Open(folder));
  EXPECT_FALSE(Prefs::OpenedEmptyFile());
  EXPECT_EQ(Prefs::GetInt("k"), 1);
}

// A child process writes keys and acknowledges each one over a pipe after the write returned;
// it is killed at an arbitrary moment. Every acknowledged key must be there afterwards.
TEST_F(PrefsTest, AKilledProcessLosesNoAcknowledgedWrite) {
  for (int round = 0; round < 3; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The parent's store is closed at this point in each round, so the child opens its own and
    // does not inherit an open database across the fork.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      Prefs::Open(folder);
      // Has no end of its own: the child runs until it is killed or the pipe fails.
      for (int i = 0;; ++i) {
        std::string key = "r" + std::to_string(round) + "k" + std::to_string(i);
        Prefs::SetInt(key, i);
        Prefs::SetString(key + "s", std::string(static_cast<size_t>(i % 300), 'z'));
        // Sent only after both writes returned, so a number on the pipe vouches for the int and
        // the string of that index.
        if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(1);
      }
    }
    ::close(pipeFds[1]);
    // Gives 40, 77 and 114 for the three rounds.
    int target = 40 + round * 37;  // kill at different points of the loop
    int last = -1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (last < target && std::chrono::steady_clock::now() < deadline) {
      int i;
      if (::read(pipeFds[0], &i, sizeof i) != sizeof i) break;
      last = i;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    // Ended by a signal means that the child was still writing when it was killed and had not
    // exited by itself.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(last, target) << "the child stopped acknowledging writes";

    ASSERT_TRUE(Prefs::Open(folder));
    // Checks up to the last acknowledged index; keys after it may or may not exist. Index 0 stores
    // an empty string, which the default "missing" tells apart from a lost key.
    for (int i = 0; i <= last; ++i) {
      std::string key = "r" + std::to_string(round) + "k" + std::to_string(i);
      ASSERT_EQ(Prefs::GetInt(key, -1), i) << key;
      ASSERT_EQ(Prefs::GetString(key + "s", "missing"), std::string(static_cast<size_t>(i % 300), 'z')) << key;
    }
    Prefs::Close();
  }
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

}  // namespace
