// Writes made together are committed as one: all of them or none survive an error or a kill.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"

namespace {

using engine::Prefs;

// Opens the store explicitly for each test, so the batches start on an empty file in a fresh
// folder.
class PrefsWriteTogetherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    folder = engine::Application::UseTemporaryDataPath();
    ASSERT_TRUE(Prefs::Open(folder));
  }
  void TearDown() override {
    Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // Forces the following reads to come from what was committed to disk and not from the live
  // session.
  void Reopen() {
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(folder));
  }
  std::string folder;
};

TEST_F(PrefsWriteTogetherTest, CommitsEverythingAtTheEndAndNestedCallsJoinTheOuterOne) {
  Prefs::SetInt("before", 1);
  const bool ok = Prefs::WriteTogether([] {
    Prefs::SetString("credit", "{\"value\":100}");
    EXPECT_EQ(Prefs::GetString("credit"), "{\"value\":100}");  // reads see the writes made so far
    // The inner call reports success although the outer batch has not ended yet.
    EXPECT_TRUE(Prefs::WriteTogether([] { Prefs::SetInt("paid", 1); }));
  });
  EXPECT_TRUE(ok);
  Reopen();
  EXPECT_EQ(Prefs::GetInt("before"), 1);
  EXPECT_EQ(Prefs::GetString("credit"), "{\"value\":100}");
  EXPECT_EQ(Prefs::GetInt("paid"), 1);
}

TEST_F(PrefsWriteTogetherTest, AnErrorInsideDropsEveryWriteOfTheBatchAndIsPassedOn) {
  Prefs::SetInt("paid", 0);
  EXPECT_THROW(Prefs::WriteTogether([] {
                 Prefs::SetString("credit", "{\"value\":100}");
                 // The inner batch completes before the error is thrown, yet its write must vanish
                 // as well. "paid" is therefore expected back at 0; an inner commit of its own
                 // would leave 1.
                 Prefs::WriteTogether([] { Prefs::SetInt("paid", 1); });
                 throw std::runtime_error("refused");
               }),
               std::runtime_error);
  EXPECT_FALSE(Prefs::HasKey("credit"));
  EXPECT_EQ(Prefs::GetInt("paid"), 0);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "dropped"));
  // The store goes on working normally afterwards.
  Prefs::SetInt("after", 2);
  Reopen();
  EXPECT_EQ(Prefs::GetInt("after"), 2);
  EXPECT_FALSE(Prefs::HasKey("credit"));
}

TEST_F(PrefsWriteTogetherTest, AProcessKilledInsideTheBatchKeepsNoneOfItsWrites) {
  Prefs::SetInt("balance", 10);
  // Closed before the fork so that parent and child do not share one open database.
  Prefs::Close();
  pid_t child = ::fork();
  if (child == 0) {
    Prefs::Open(folder);
    Prefs::WriteTogether([] {
      // The process ends inside the callback without unwinding, so neither a commit nor a rollback
      // runs. The next opening must still find 10 and not 110.
      Prefs::SetInt("balance", 110);
      ::_exit(0);  // killed between the credit and the paid mark
      Prefs::SetInt("paid", 1);
    });
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_TRUE(Prefs::Open(folder));
  EXPECT_EQ(Prefs::GetInt("balance"), 10);
  EXPECT_FALSE(Prefs::HasKey("paid"));
}

}  // namespace
