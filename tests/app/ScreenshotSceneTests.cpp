// Level 1 played by the bot in a window of SDL's offscreen driver, then the screenshot checked
// against the scene the host reports beside it: where the main camera projects the chain parts
// their colours show, and a button no other graphic covers shows its image's colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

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

TEST(Screenshot, LevelOneInAWindowShowsTheSceneWhereTheCameraAndTheUIPutIt) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The system's graphics modules that SDL loads keep a few allocations to the end of the
  // process, which the leak checker of a sanitized build would count against the game.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  const std::string dir = testsupport::MakeTempDir("chaincrawl-shot");
  const std::string shot = dir + "/level1.png", scenePath = dir + "/level1.json", log = dir + "/log.txt";
  auto r = RunProcess(CHAINCRAWL_EXE, {"--autoplay", "--seed", "5", "--seconds", "25", "--data-dir", dir + "/data",
                                       "--log-file", log, "--screenshot", shot, "--screenshot-scene", scenePath});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = ReadFile(log);
  ASSERT_EQ(text.find("running headless"), std::string::npos) << text;
  std::optional<render::PngImage> image = render::PngReader::Read(shot);
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width, 540);
  const nlohmann::json scene = nlohmann::json::parse(ReadFile(scenePath));
  Picture picture{*image, static_cast<float>(image->width) / scene["screen"][0].get<float>()};
  EXPECT_NEAR(scene["screen"][1].get<float>() * picture.scale, image->height, 1);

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

  // A button nothing covers: most of it is its image's colour (its label aside).
  ASSERT_FALSE(scene["buttons"].empty());
  float best = 0;
  for (const nlohmann::json& button : scene["buttons"]) {
    const engine::Color c = ColorOf(button["color"]);
    best = std::max(best, picture.Share(button["rect"], [&](engine::Color p) { return Near(p, c, 0.03f); }));
  }
  EXPECT_GE(best, 0.5f) << scene["buttons"].dump();

  std::filesystem::remove_all(dir);
}

}  // namespace
