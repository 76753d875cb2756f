// The host's debug options: starting in a scene of its own (the function-plot demo), and debug
// panel entries from the command line, which a release configuration never lets through.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/HostOptions.h"
#include "tests/platform/http/LoopbackServer.h"
#include "tests/support/Process.h"

using testsupport::RunProcess;

namespace {

// Entries come in two forms, a path with ":=" and a value, or a path alone, and the parser must
// keep them whole and in command-line order.
TEST(DebugHostOptions, ParsesTheSceneAndRepeatedDebugEntriesAndRejectsBadOnes) {
  auto r = app::ParseOptions({"--scene", "FunctionPlot", "--debug-entry", "Resource/Count:=500", "--debug-entry",
                              "Resource/Apply"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->scene, "FunctionPlot");
  EXPECT_EQ(r.options->debugEntries, (std::vector<std::string>{"Resource/Count:=500", "Resource/Apply"}));
  // Covers an option with its value left off, an empty scene name, names with a slash or a dot,
  // which could otherwise reach outside the plain scene names, and an entry without a slash
  // between panel and item.
  const std::vector<std::vector<std::string>> bad = {
      {"--scene"}, {"--scene", ""}, {"--scene", "../Boot"}, {"--scene", "a/b"}, {"--scene", "Boot.json"},
      {"--debug-entry"}, {"--debug-entry", "Apply"}};
  for (const auto& args : bad) {
    auto b = app::ParseOptions(args);
    EXPECT_FALSE(b.options) << args.back();
    EXPECT_FALSE(b.error.empty());
  }
}

// Runs the real executable twice, each time with its own data folder, so nothing saved by the
// first run can affect the second.
TEST(DebugHost, TheFunctionPlotRunsAsASceneOfItsOwnAndAnUnknownSceneEndsWithTwo) {
  std::string dir = testsupport::MakeTempDir();
  std::string log = dir + "/log.txt";
  auto r = RunProcess(CHAINCRAWL_EXE, {"--headless", "--scene", "FunctionPlot", "--frames", "60", "--data-dir",
                                       dir + "/data", "--log-file", log});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string text = testsupport::ReadFile(log);
  EXPECT_EQ(text.find("Graph:"), std::string::npos) << text;
  EXPECT_EQ(text.find("is not in the content"), std::string::npos) << text;

  // No log file is given here, because the message is expected on the error stream.
  auto missing = RunProcess(CHAINCRAWL_EXE, {"--headless", "--scene", "NoSuchScene", "--frames", "5", "--data-dir",
                                             dir + "/data2"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("there is no scene named 'NoSuchScene'"), std::string::npos) << missing.err;
  std::filesystem::remove_all(dir);
}

// No configuration server is passed, so nothing turns the debug panel on.
TEST(DebugHost, AReleaseConfigurationNeverAppliesCommandLineDebugEntries) {
  std::string dir = testsupport::MakeTempDir();
  std::string log = dir + "/log.txt";
  auto r = RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "300", "--data-dir", dir + "/data", "--log-file", log,
                                       "--debug-entry", "Resource/Max", "--debug-entry", "Time Scale/TimeScale:=10"});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string text = testsupport::ReadFile(log);
  EXPECT_EQ(text.find("Debug entry applied"), std::string::npos) << text;
  // The missing "applied" line alone would also fit a run that lost its options. This message,
  // with its count of 2, shows that both entries arrived and were held back.
  EXPECT_NE(text.find("The debug entries were never applied: the debug panel is off in this run (2 entries)."),
            std::string::npos)
      << text;
  std::filesystem::remove_all(dir);
}

TEST(DebugHost, ADebugConfigurationOpensThePanelToTheCommandLineEntries) {
  // The first answer must contain the server's own base address, which can be asked for only once
  // the server exists. The handlers therefore capture this pointer by reference and read it when a
  // request comes in.
  testing_http::LoopbackServer* self = nullptr;
  testing_http::LoopbackServer server([&self](httplib::Server& s) {
    s.Get(R"(/configs/version/.*)", [&self](const httplib::Request&, httplib::Response& res) {
      // The raw string stops inside the "url" value, so that the base address and "/full.json"
      // complete it before the closing quote and brace.
      res.set_content(R"({"version":"","debug":true,"gdpr":false,"country":"US","url":")" + self->Base() + "/full.json\"}",
                      "application/json");
    });
    s.Get("/full.json", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
  });
  // Must be set before the process below starts, since its first configuration request
  // dereferences the pointer.
  self = &server;
  std::string dir = testsupport::MakeTempDir();
  std::string log = dir + "/log.txt";
  // Count comes before Apply on the command line, setting the amount before the action. The server
  // is a local of this test, so it stays up for the whole run.
  auto r = RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "600", "--data-dir", dir + "/data", "--log-file", log,
                                       "--config-server", server.Base(), "--debug-entry", "Resource/Count:=777",
                                       "--debug-entry", "Resource/Apply"});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string text = testsupport::ReadFile(log);
  EXPECT_NE(text.find("Debug entry applied: Resource/Count:=777"), std::string::npos) << text;
  EXPECT_NE(text.find("Debug entry applied: Resource/Apply"), std::string::npos) << text;
  // Together with the two lines above, this shows that no entry was still waiting when the run
  // ended.
  EXPECT_EQ(text.find("never applied"), std::string::npos) << text;
  std::filesystem::remove_all(dir);
}

}  // namespace
