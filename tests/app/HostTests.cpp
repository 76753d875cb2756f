// The host's command line and a short headless run, through the real executable.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/HostOptions.h"
#include "platform/render/PngReader.h"
#include "tests/support/Process.h"

using testsupport::RunProcess;

namespace {

TEST(HostOptions, ParsesEveryOption) {
  auto r = app::ParseOptions({"--headless", "--data-dir", "/tmp/d", "--frames", "900", "--seconds", "2.5",
                              "--levels", "3", "--seed", "42", "--dt", "0.02", "--config-server",
                              "http://127.0.0.1:9", "--log-file", "L", "--events-file", "E", "--realtime",
                              "--size", "720x1280", "--screenshot", "S.png", "--screenshot-scene", "S.json",
                              "--autoplay", "--screenshot-on", "Upgrades Screen"});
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
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_EQ(o.screenshot, "S.png");
  EXPECT_EQ(o.screenshotScene, "S.json");
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.screenshotOn, "Upgrades Screen");
}

TEST(HostOptions, RejectsBadOptions) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--dt", "0"},
      {"--dt", "nan"}, {"--seconds", "1x"}, {"--levels", "0"}, {"--seed", "-3"}, {"--data-dir"},
      {"headless"}, {"--dt", "0.00009"}, {"--dt", "1e-7"}, {"--size"}, {"--size", "540"}, {"--size", "99x960"},
      {"--size", "540x9000"}, {"--size", "ax960"}, {"--size", "540x960x2"}, {"--screenshot"},
      {"--screenshot-scene"}, {"--screenshot-scene", "S.json"}, {"--screenshot-on"},
      {"--screenshot-on", "", "--screenshot", "S.png"}, {"--screenshot-on", "   ", "--screenshot", "S.png"},
      {"--screenshot-on", "Upgrades\nScreen", "--screenshot", "S.png"}, {"--screenshot-on", "UpgradesScreen"}};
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

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
}

// The window host with SDL's offscreen driver: the first level drawn in a 540 x 960 window,
// where the player (not the bot) plays; by the screenshot the tap-to-play screen has taken the
// menu's place (the menu's Play button is gone) and shows its label.
TEST(Host, AWindowRunDrawsTheMenuAndLeavesThePlayToThePlayer) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The system's graphics modules that SDL loads keep a few allocations to the end of the
  // process, which the leak checker of a sanitized build would count against the game.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  std::string dir = testsupport::MakeTempDir();
  const std::string log = dir + "/log.txt", shot = dir + "/menu.png";
  auto r = RunProcess(CHAINCRAWL_EXE, {"--frames", "120", "--data-dir", dir + "/data", "--log-file", log,
                                       "--screenshot", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = ReadAll(log);
  EXPECT_EQ(text.find("running headless"), std::string::npos) << text;
  EXPECT_EQ(text.find("Autoplay"), std::string::npos);
  std::optional<render::PngImage> image = render::PngReader::Read(shot);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 540);
  EXPECT_EQ(image->height, 960);
  // No Play button colour in the lower half of the centre column; white letters of the
  // tap-to-play label just below the middle.
  const engine::Color play(0.95f, 0.75f, 0.2f, 1);
  int playRows = 0, lit = 0;
  for (int y = 480; y < 960; ++y) playRows += Near(image->At(200, y), play) ? 1 : 0;
  for (int y = 550; y < 610; ++y)
    for (int x = 120; x < 420; ++x) lit += image->At(x, y).r > 0.8f && image->At(x, y).b > 0.8f ? 1 : 0;
  EXPECT_EQ(playRows, 0);
  EXPECT_GT(lit, 200);
  std::filesystem::remove_all(dir);
}

// --screenshot-on writes no picture of a screen that was never shown: one that is not in the
// game, and the first level's menu, which is up only under the loading screen (it makes way for
// the tap-to-play screen before the loading screen has faded). The run fails with a line saying
// why.
TEST(Host, AScreenshotOnAScreenThatIsNotShownWritesNothingAndFails) {
  struct Case {
    std::string screen;
    std::string says;
  };
  const std::vector<Case> cases = {{"NoSuchScreen", "\"NoSuchScreen\" never opened in 240 frames"},
                                   {"MainMenu", "\"MainMenu\" never opened in 240 frames"}};
  for (const Case& c : cases) {
    std::string dir = testsupport::MakeTempDir();
    const std::string log = dir + "/log.txt", shot = dir + "/shot.png";
    auto r = RunProcess(CHAINCRAWL_EXE, {"--headless", "--frames", "240", "--data-dir", dir + "/data", "--log-file",
                                         log, "--screenshot", shot, "--screenshot-on", c.screen});
    EXPECT_EQ(r.status, 1) << c.screen << "\n" << r.err;
    EXPECT_NE(ReadAll(log).find(c.says + "; no screenshot was written."), std::string::npos) << ReadAll(log);
    EXPECT_FALSE(std::filesystem::exists(shot)) << c.screen;
    std::filesystem::remove_all(dir);
  }
}

// The upgrade offer of level 1, headless: the run ends with the offer on the picture as it opened.
// The bot, which would pick a card at once, stops when the offer opens, so none is selected.
TEST(Host, AScreenshotOnTheUpgradeOfferEndsTheRunWithTheOfferUntouched) {
  std::string dir = testsupport::MakeTempDir();
  const std::string log = dir + "/log.txt", shot = dir + "/offer.png";
  auto r = RunProcess(CHAINCRAWL_EXE, {"--headless", "--seed", "5", "--seconds", "120", "--data-dir", dir + "/data",
                                       "--log-file", log, "--screenshot", shot, "--screenshot-on", "UpgradesScreen"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = ReadAll(log);
  const size_t opened = text.find("\"UpgradesScreen\" opened after");
  ASSERT_NE(opened, std::string::npos) << text;
  EXPECT_LT(text.find("Level Paused!"), opened) << text;
  EXPECT_EQ(text.find("Autoplay:", opened), std::string::npos) << text.substr(opened);
  EXPECT_EQ(text.find("Level Resumed!", opened), std::string::npos) << text.substr(opened);
  std::optional<render::PngImage> image = render::PngReader::Read(shot);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 1080);
  std::filesystem::remove_all(dir);
}

// With no display the run says so in one line and the bot plays; a screenshot is still drawn,
// at the game's screen size.
TEST(Host, WithoutADisplayTheRunIsHeadlessAndCanStillTakeAScreenshot) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  std::string dir = testsupport::MakeTempDir();
  const std::string log = dir + "/log.txt", shot = dir + "/shot.png";
  auto r = RunProcess(CHAINCRAWL_EXE, {"--frames", "60", "--data-dir", dir + "/data", "--log-file", log,
                                       "--screenshot", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ReadAll(log).find("No display found; running headless."), std::string::npos);
  std::optional<render::PngImage> image = render::PngReader::Read(shot);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 1080);
  EXPECT_EQ(image->height, 1920);
  std::filesystem::remove_all(dir);
}

}  // namespace
