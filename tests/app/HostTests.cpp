// The host's command line and a short headless run, through the real executable.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HostOptions.h"
#include "tests/support/Process.h"

using testsupport::RunProcess;

namespace {

TEST(HostOptions, ParsesEveryOption) {
  auto r = app::ParseOptions({"--headless", "--data-dir", "/tmp/d", "--frames", "900", "--seconds", "2.5",
                              "--levels", "3", "--seed", "42", "--dt", "0.02", "--config-server",
                              "http://127.0.0.1:9", "--log-file", "L", "--events-file", "E", "--realtime"});
  ASSERT_TRUE(r.options) << r.error;
  const app::HostOptions& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.realtime);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.frames, 900);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.levels, 3);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  EXPECT_EQ(o.configServer, "http://127.0.0.1:9");
  EXPECT_EQ(o.logFile, "L");
  EXPECT_EQ(o.eventsFile, "E");
}

TEST(HostOptions, RejectsBadOptions) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--dt", "0"},
      {"--dt", "nan"}, {"--seconds", "1x"}, {"--levels", "0"}, {"--seed", "-3"}, {"--data-dir"},
      {"headless"}, {"--dt", "0.00009"}, {"--dt", "1e-7"}};
  for (const auto& args : bad) {
    auto r = app::ParseOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(HostOptions, TheSmallestFrameDeltaIsATenThousandthOfASecond) {
  auto r = app::ParseOptions({"--dt", "0.0001"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_DOUBLE_EQ(r.options->dt, 0.0001);
  EXPECT_NE(app::ParseOptions({"--dt", "0.00005"}).error.find("0.0001"), std::string::npos);
}

TEST(Host, BadOptionPrintsUsageAndExitsWithTwo) {
  auto r = RunProcess(CHAINCRAWL_EXE, {"--nope"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown option '--nope'"), std::string::npos);
  EXPECT_NE(r.err.find("Usage: chaincrawl"), std::string::npos);
  auto tiny = RunProcess(CHAINCRAWL_EXE, {"--headless", "--dt", "0.00001", "--frames", "1"});
  EXPECT_EQ(tiny.status, 2);
  EXPECT_NE(tiny.err.find("--dt"), std::string::npos);
  EXPECT_NE(tiny.err.find("Usage: chaincrawl"), std::string::npos);
  auto help = RunProcess(CHAINCRAWL_EXE, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--events-file"), std::string::npos);
}

TEST(Host, HeadlessRunStopsAfterTheFramesAsked) {
  std::string dir = testsupport::MakeTempDir();
  std::string log = dir + "/log.txt";
  auto r = RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "120", "--data-dir", dir + "/data",
                                       "--log-file", log});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(log));
  std::filesystem::remove_all(dir);
}

}  // namespace
