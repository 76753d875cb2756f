/*
 * Exercises the file helpers on a real folder: which names may be joined to a path, whether a
 * write replaces a file whole or not at all, and which leftover temporary files are swept. The
 * fixture gives each test its own data folder and an empty log capture, and deletes the folder
 * afterwards. Tests judge return values, the folder's listing and the captured log together, so a
 * failure has to be reported as well as returned. Two tests fork real child processes, since they
 * depend on process ids and on a writer being killed part way.
 */
#include "platform/engine/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace {

namespace fs = std::filesystem;
using engine::Debug;
using engine::Files;
using engine::LogType;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    folder = engine::Application::UseTemporaryDataPath();
  }
  void TearDown() override {
    // With an error code remove_all reports failure instead of throwing, so a cleanup problem
    // cannot end the test run.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  // Lists the top level only, folders included. Directory iteration has no fixed order, so the
  // names are sorted before they are compared.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string folder;
};

// The length limit applies to the name alone: 255 characters pass although the joined path has
// 265, and 256 are refused. A refusal gives an empty optional and a logged error.
TEST_F(FilesTest, SafeJoinAcceptsOnlyPlainNames) {
  struct Case {
    std::string name;
    bool ok;
  } cases[] = {
      {"GameConfig_11111111-2222-3333-4444-555555555555_1.0.3", true},
      {"HalvoraSettings.json", true},
      {"video-01.mp4", true},
      {".hidden", true},
      {"a.b.c", true},
      {"", false},
      {".", false},
      {"..", false},
      {"a..b", false},
      {"../prefs.db", false},
      {"sub/file", false},
      {"/etc/passwd", false},
      {"back\\slash", false},
      {"space name", false},
      {"semi;colon", false},
      {std::string("nul\0byte", 8), false},
      {"caf\xc3\xa9", false},
      {std::string(255, 'a'), true},
      {std::string(256, 'a'), false},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or errors from refused names would break the zero count expected for
    // the later 255-character name.
    Debug::ClearCapture();
    auto joined = Files::SafeJoin("/data/dir", c.name);
    EXPECT_EQ(joined.has_value(), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(*joined, "/data/dir/" + c.name);
      EXPECT_EQ(Debug::Count(LogType::Error), 0u);
    } else {
      EXPECT_TRUE(Debug::Contains(LogType::Error, "Files: refused the file name")) << c.name;
    }
  }
  // A folder that already ends in a slash does not get a second one.
  EXPECT_EQ(Files::SafeJoin("/data/dir/", "x"), "/data/dir/x");
}

TEST_F(FilesTest, WriteAtomicCreatesReplacesAndLeavesNoTemporaryFile) {
  // The folder "sub" does not exist yet, so the first write has to create it.
  std::string path = folder + "/sub/settings.json";
  EXPECT_EQ(Files::ReadText(path), std::nullopt);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u) << "a missing file is not an error";
  ASSERT_TRUE(Files::WriteAtomic(path, "old"));
  EXPECT_EQ(Files::ReadText(path), "old");
  // The explicit length of 11 keeps the null byte and what follows; built from the bare literal,
  // the string would stop after "new".
  ASSERT_TRUE(Files::WriteAtomic(path, std::string("new\0content", 11)));
  EXPECT_EQ(Files::ReadText(path), std::string("new\0content", 11));
  ASSERT_TRUE(Files::WriteAtomic(path, ""));
  // An empty file reads as an empty string, which callers can tell apart from the nullopt of a
  // missing file.
  EXPECT_EQ(Files::ReadText(path), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
  std::vector<std::string> inSub;
  for (const auto& e : fs::directory_iterator(folder + "/sub")) inSub.push_back(e.path().filename().string());
  EXPECT_EQ(inSub, std::vector<std::string>{"settings.json"});
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldContentAndSaysWhy) {
  std::string dir = folder + "/taken";
  fs::create_directories(dir);
  // Renaming a file onto a folder fails, so this write breaks at its last step, when the temporary
  // file already exists and has to be cleaned up.
  EXPECT_FALSE(Files::WriteAtomic(dir, "text"));  // a folder is in the way
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Files: could not write \"" + dir + "\" (rename"));
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_EQ(Names(), std::vector<std::string>{"taken"}) << "the temporary file is removed";

  Debug::ClearCapture();
  // Resolves through "taken" to the plain file written below, so "inner.json" would need a regular
  // file as its parent folder.
  std::string blocked = folder + "/taken/../file-as-folder";
  ASSERT_TRUE(Files::WriteAtomic(folder + "/file-as-folder", "x"));
  EXPECT_FALSE(Files::WriteAtomic(blocked + "/inner.json", "y"));
  EXPECT_EQ(Debug::Count(LogType::Error), 1u);
  EXPECT_EQ(Files::ReadText(folder + "/file-as-folder"), "x");

  Debug::ClearCapture();
  // Reading a folder also gives nullopt but logs an error, whereas a missing file stays silent.
  EXPECT_EQ(Files::ReadText(dir), std::nullopt);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Files: could not read"));
}

TEST_F(FilesTest, LeftoversOfKilledWritersAreSweptAndNothingElse) {
  // A process that has ended, and one that is still running (a second copy of the game
  // writing into the same folder).
  pid_t ended = ::fork();
  // _exit skips the exit handlers and buffered output copied from the test process. The parent
  // then reaps the child, because an unreaped process still holds its id.
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  pid_t running = ::fork();
  if (running == 0) {
    ::pause();
    ::_exit(0);
  }
  auto touch = [&](const std::string& name) { ASSERT_TRUE(Files::WriteAtomic(folder + "/" + name, "x")); };
  const std::string endedTemp = "HalvoraSettings.json.tmp-" + std::to_string(ended) + "-7";
  // This process is still running, yet a file carrying its own id is expected to be swept.
  const std::string ownTemp = "GameConfig_g_1.0.0.tmp-" + std::to_string(::getpid()) + "-0";
  const std::string runningTemp = "device_id.tmp-" + std::to_string(running) + "-2";
  // The last five names only resemble temporary files: no process id or number, letters for the
  // number, an empty number, a missing id, or nothing before ".tmp-". They must all survive.
  for (const std::string& name : {endedTemp, ownTemp, runningTemp, std::string("HalvoraSettings.json"),
                                  std::string("notes.tmp"), std::string("x.tmp-12-ab"), std::string(".tmp-5-5"),
                                  std::string("y.tmp-12-"), std::string("z.tmp--3")}) {
    touch(name);
  }
  // The name fits the pattern, but a folder must be kept.
  fs::create_directories(folder + "/kept.tmp-1-1");
  Debug::ClearCapture();

  // Removes endedTemp and ownTemp, hence 2. The second child is killed only after the sweep, so
  // its file still belongs to a live process here.
  EXPECT_EQ(Files::RemoveLeftoverTemporaryFiles(folder), 2);
  ::kill(running, SIGKILL);
  ::waitpid(running, nullptr, 0);
  std::vector<std::string> expected = {".tmp-5-5", "HalvoraSettings.json", runningTemp, "kept.tmp-1-1",
                                       "notes.tmp", "x.tmp-12-ab", "y.tmp-12-", "z.tmp--3"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  EXPECT_TRUE(Debug::Contains(LogType::Warning, endedTemp));
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
  EXPECT_EQ(Files::RemoveLeftoverTemporaryFiles(folder + "/missing"), 0);
}

// A child rewrites one file over and over with two large contents and is killed at an
// arbitrary moment: the file must then hold one of the two whole contents.
TEST_F(FilesTest, AKilledWriterLeavesTheOldOrTheNewContent) {
  std::string path = folder + "/save.json";
  // Different letters and lengths (1,048,576 and 524,288 bytes) make a truncated or mixed file
  // equal to neither content.
  std::string a(1 << 20, 'a');
  std::string b(1 << 19, 'b');
  ASSERT_TRUE(Files::WriteAtomic(path, a));
  for (int round = 0; round < 4; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      for (int i = 0;; ++i) {
        Files::WriteAtomic(path, i % 2 ? a : b);
        // The index is sent only after its write has returned, so reading i tells the parent that
        // writes 0 to i are over.
        if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(1);
      }
    }
    ::close(pipeFds[1]);
    // Round 0 waits for index 2, three finished writes, and round 3 for index 5, six writes. The
    // last finished content therefore alternates between rounds.
    int wanted = 2 + round, i = -1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (i < wanted && std::chrono::steady_clock::now() < deadline) {
      if (::read(pipeFds[0], &i, sizeof i) != sizeof i) break;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipeFds[0]);
    // Checked after the child is killed and reaped, so a failure here leaves no writer running.
    ASSERT_GE(i, wanted);
    auto text = Files::ReadText(path);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(*text == a || *text == b) << "torn file of " << text->size() << " bytes";
  }
}

}  // namespace
