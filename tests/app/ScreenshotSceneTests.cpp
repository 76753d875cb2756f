// The window host in SDL's offscreen driver, its screenshots checked against the scene the host
// reports beside them. Level 1 played by the bot: where the main camera projects the chain parts
// and the player's character their colours show, and a button no other graphic covers shows its
// image's colour. The menu of a later level, taken when the level bar opens: the bar's text is
// drawn inside its rectangle, the bar's ends, where no letter reaches, are plain, and the player
// and the buttons show as in play.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Prefs.h"
#include "platform/render/PngReader.h"
#include "tests/support/Process.h"

using testsupport::ReadFile;
using testsupport::RunProcess;

namespace {

engine::Color ColorOf(const nlohmann::json& c) {
  return engine::Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1);
}

bool Near(engine::Color a, engine::Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct Picture {
  render::PngImage image;
  float scale = 1;  // picture pixels per screen pixel

  bool Inside(float x, float y, int margin) const {
    const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
    return px >= margin && py >= margin && px < image.width - margin && py < image.height - margin;
  }
  /// Some pixel within two of the screen point (x, y) has `color` (the shapes are lit, and a
  /// window's picture is scaled from the screen's).
  bool ShowsAround(float x, float y, engine::Color color, float tolerance = 0.08f) const {
    const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const int qx = px + dx, qy = py + dy;
        if (qx < 0 || qy < 0 || qx >= image.width || qy >= image.height) continue;
        if (Near(image.At(qx, qy), color, tolerance)) return true;
      }
    return false;
  }
  /// The share of the pixels of a screen rectangle (x0, y0, x1, y1) for which `test` holds.
  template <class Test>
  float Share(const nlohmann::json& rect, Test test) const {
    const int x0 = std::max(0, static_cast<int>(std::ceil(rect[0].get<float>() * scale)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(rect[1].get<float>() * scale)));
    const int x1 = std::min(image.width, static_cast<int>(rect[2].get<float>() * scale));
    const int y1 = std::min(image.height, static_cast<int>(rect[3].get<float>() * scale));
    int all = 0, hits = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        ++all;
        hits += test(image.At(x, y)) ? 1 : 0;
      }
    return all == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(all);
  }
};

/// A window run in the offscreen driver that ends with a screenshot and its scene report.
class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The system's graphics modules that SDL loads keep a few allocations to the end of the
    // process, which the leak checker of a sanitized build would count against the game.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    dir = testsupport::MakeTempDir("chaincrawl-shot");
    data = dir + "/data";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  /// Runs the host in a 540 x 960 window with `args` and reads the picture and the scene; the
  /// caller asserts `taken` first.
  void Take(std::vector<std::string> args) {
    const std::string shot = dir + "/shot.png", scenePath = dir + "/shot.json", log = dir + "/log.txt";
    args.insert(args.end(), {"--data-dir", data, "--log-file", log, "--screenshot", shot, "--screenshot-scene",
                             scenePath});
    auto r = RunProcess(CHAINCRAWL_EXE, args);
    ASSERT_EQ(r.status, 0) << r.err;
    logText = ReadFile(log);
    ASSERT_EQ(logText.find("running headless"), std::string::npos) << logText;
    std::optional<render::PngImage> image = render::PngReader::Read(shot);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 540);
    scene = nlohmann::json::parse(ReadFile(scenePath));
    picture = Picture{*image, static_cast<float>(image->width) / scene["screen"][0].get<float>()};
    ASSERT_NEAR(scene["screen"][1].get<float>() * picture.scale, image->height, 1);
    taken = true;
  }

  /// The player's character is on the screen, and its body shows its own colour where its
  /// middle projects (a shot leaving the weapon may cross one side of it, not every pixel
  /// around the middle).
  void ExpectThePlayerShowsItsColour() const {
    const engine::Color playerColor(0.95f, 0.55f, 0.15f, 1);
    int bodies = 0;
    for (const nlohmann::json& body : scene["player"]) {
      if (!picture.Inside(body["x"], body["y"], 3)) continue;
      ++bodies;
      EXPECT_TRUE(Near(ColorOf(body["color"]), playerColor, 0.01f)) << body.dump();
      EXPECT_TRUE(picture.ShowsAround(body["x"], body["y"], ColorOf(body["color"]))) << body.dump();
    }
    EXPECT_GE(bodies, 1) << "the player is not on the screen: " << scene.dump();
  }

  /// Some button nothing covers is mostly its image's colour (its label aside).
  void ExpectAnUncoveredButtonShowsItsColour() const {
    ASSERT_FALSE(scene["buttons"].empty()) << scene.dump();
    float best = 0;
    for (const nlohmann::json& button : scene["buttons"]) {
      const engine::Color c = ColorOf(button["color"]);
      best = std::max(best, picture.Share(button["rect"], [&](engine::Color p) { return Near(p, c, 0.03f); }));
    }
    EXPECT_GE(best, 0.5f) << scene["buttons"].dump();
  }

  std::string dir, data, logText;
  nlohmann::json scene;
  Picture picture;
  bool taken = false;
};

TEST_F(Screenshot, LevelOneInAWindowShowsTheSceneWhereTheCameraAndTheUIPutIt) {
  Take({"--autoplay", "--seed", "5", "--seconds", "25"});
  ASSERT_TRUE(taken);

  // The chain parts on the screen: nearly all show their colour at their middles (a part may
  // hide behind its neighbour, or under a shot or a spark).
  int parts = 0, shown = 0;
  for (const nlohmann::json& part : scene["chainParts"]) {
    if (!picture.Inside(part["x"], part["y"], 3)) continue;
    ++parts;
    shown += picture.ShowsAround(part["x"], part["y"], ColorOf(part["color"])) ? 1 : 0;
  }
  ASSERT_GE(parts, 3) << "level 1 is not being played: " << scene.dump();
  EXPECT_GE(shown * 10, parts * 7) << shown << " of " << parts << " chain parts show their colour";

  ExpectThePlayerShowsItsColour();
  ExpectAnUncoveredButtonShowsItsColour();
}

// A player at level 5 who has been through the menu's tutorials sees the plain menu (no
// tap-to-play screen, no spotlight dimming it): the shot is taken when the level bar opens, once
// the loading screen is gone and the bar has faded in, before anything is pressed.
TEST_F(Screenshot, TheMenuOfALaterLevelShowsTheLevelBarsTextInsideItsRectangle) {
  ASSERT_TRUE(engine::Prefs::Open(data));
  engine::Prefs::SetString("game_level", R"({"currentValue":5,"uniqueID":"game_level"})");
  engine::Prefs::SetString("tutorial_talents", R"({"completeTasksID":["talents_done"]})");
  engine::Prefs::SetString("tutorial_inventory", R"({"completeTasksID":["inventory_done"]})");
  engine::Prefs::SetString("tutorial_shop", R"({"completeTasksID":["shop_done"]})");
  engine::Prefs::Close();
  Take({"--screenshot-on", "LevelBar", "--seconds", "60"});
  ASSERT_TRUE(taken);
  EXPECT_NE(logText.find("\"LevelBar\" opened after"), std::string::npos) << logText;

  ASSERT_EQ(scene["levelBar"].size(), 1u) << scene.dump();
  const nlohmann::json& bar = scene["levelBar"][0];
  EXPECT_EQ(bar["text"], "Level 5");
  const float x0 = bar["rect"][0], y0 = bar["rect"][1], x1 = bar["rect"][2], y1 = bar["rect"][3];
  ASSERT_GT(x1 - x0, 200) << bar.dump();
  ASSERT_TRUE(picture.Inside(x0, y0, 0) && picture.Inside(x1 - 1, y1 - 1, 0)) << bar.dump();
  // What is behind the bar, read at its left end (the text is centred and far shorter).
  const render::PngImage& image = picture.image;
  const engine::Color behind = image.At(static_cast<int>(std::ceil(x0 * picture.scale)) + 1,
                                        static_cast<int>((y0 + y1) / 2 * picture.scale));
  const auto plain = [&](engine::Color p) { return Near(p, behind, 0.03f); };
  const float w = x1 - x0;
  const nlohmann::json leftEnd = {x0, y0, x0 + w * 0.15f, y1}, rightEnd = {x1 - w * 0.15f, y0, x1, y1};
  const nlohmann::json middle = {x0 + w * 0.3f, y0, x1 - w * 0.3f, y1};
  EXPECT_GE(picture.Share(leftEnd, plain), 0.99f) << bar.dump();
  EXPECT_GE(picture.Share(rightEnd, plain), 0.99f) << bar.dump();
  // The letters: a good part of the middle differs plainly from what is behind them.
  const float lettered = picture.Share(middle, [&](engine::Color p) { return !Near(p, behind, 0.25f); });
  EXPECT_GE(lettered, 0.05f) << bar.dump();
  EXPECT_LE(lettered, 0.7f) << "a block, not letters: " << bar.dump();

  ExpectThePlayerShowsItsColour();
  ExpectAnUncoveredButtonShowsItsColour();
}

}  // namespace
