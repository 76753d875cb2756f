// Named layers from content/settings/layers.json, masks and their bits, the settings file's
// faults, and masks in content fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Json.h"
#include "platform/engine/LayerMask.h"

using engine::Debug;
using engine::LayerMask;
using engine::LogType;

namespace {

struct LayerMaskTest : ::testing::Test {
  std::string folder;
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    folder = engine::Application::UseTemporaryDataPath();
  }
  void TearDown() override {
    // Back to the shipped layers for whatever runs after in this process.
    LayerMask::LoadSettings(engine::Application::contentPath() + "/settings/layers.json");
  }
  bool Load(const std::string& text) {
    const std::string file = folder + "/layers.json";
    EXPECT_TRUE(engine::Files::WriteAtomic(file, text));
    return LayerMask::LoadSettings(file);
  }
};

TEST_F(LayerMaskTest, TheShippedLayersAreKnownByName) {
  // Read when the engine registered (the test environment registers it as the host does).
  const std::vector<std::pair<std::string, int>> layers = {
      {"Default", 0},   {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},      {"UI", 5},
      {"Player", 8},    {"Enemy", 9},         {"ChainUnit", 10},     {"Projectile", 11}, {"Obstacle", 12},
      {"Ground", 13},   {"Trigger", 14},
  };
  for (const auto& [name, index] : layers) {
    EXPECT_EQ(LayerMask::NameToLayer(name), index) << name;
    EXPECT_EQ(LayerMask::LayerToName(index), name);
  }
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(LayerMaskTest, MasksHoldOneBitPerLayer) {
  const LayerMask units = LayerMask::GetMask({"Player", "ChainUnit"});
  EXPECT_EQ(units.value, (1u << 8) | (1u << 10));
  EXPECT_TRUE(units.Contains(8));
  EXPECT_TRUE(units.Contains(10));
  EXPECT_FALSE(units.Contains(9));
  // Only a layer's low five bits count, as with the shift the mask stands for.
  EXPECT_TRUE(units.Contains(40));
  EXPECT_TRUE(LayerMask::Of(-1).Contains(31));
  EXPECT_EQ(LayerMask::Of(31).value, 0x80000000u);

  EXPECT_EQ((units | LayerMask::Of(11)).value, units.value | (1u << 11));
  EXPECT_EQ((units & LayerMask::Of(8)), LayerMask::Of(8));
  EXPECT_FALSE((~units).Contains(8));
  EXPECT_TRUE((~units).Contains(0));
  EXPECT_TRUE(LayerMask::Everything().Contains(17));
  EXPECT_FALSE(LayerMask::Nothing().Contains(0));

  // What a raycast without a mask hits: everything but "Ignore Raycast".
  EXPECT_EQ(LayerMask::DefaultRaycastLayers().value, ~(1u << 2));

  // An unknown name adds nothing and says so.
  EXPECT_EQ(LayerMask::GetMask({"Player", "Ghost"}).value, 1u << 8);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "there is no layer named \"Ghost\""));
}

TEST_F(LayerMaskTest, FaultyEntriesInTheLayersFileAreSkippedAndLogged) {
  struct Case {
    const char* entry;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {R"({"index": 32, "name": "Far"})", "layer 32 \"Far\" skipped"},
      {R"({"index": -1, "name": "Below"})", "layer -1 \"Below\" skipped"},
      {R"({"index": 9, "name": ""})", "layer 9 \"\" skipped"},
      {R"({"index": 8, "name": "Twin"})", "layer 8 \"Twin\" skipped: its index or name is used twice"},
      {R"({"index": 12, "name": "Hero"})", "layer 12 \"Hero\" skipped: its index or name is used twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Debug::ClearCapture();
    EXPECT_FALSE(Load(std::string(R"({"layers": [{"index": 8, "name": "Hero"}, )") + c.entry + "]}"));
    EXPECT_TRUE(Debug::Contains(LogType::Error, c.logged)) << Debug::Texts(LogType::Error).front();
    EXPECT_EQ(LayerMask::NameToLayer("Hero"), 8);  // the good entry stays
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  }

  // A built-in name moved to another index leaves its old place; the others stay.
  Debug::ClearCapture();
  EXPECT_TRUE(Load(R"({"layers": [{"index": 7, "name": "UI"}]})"));
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 7);
  EXPECT_EQ(LayerMask::LayerToName(5), "");
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);

  // Not JSON, or no file at all: logged, and the built-in layers only.
  Debug::ClearCapture();
  EXPECT_FALSE(Load("{not json"));
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Hero"), -1);
  EXPECT_FALSE(LayerMask::LoadSettings(folder + "/missing.json"));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "not found; using the built-in layers"));
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
}

struct Filter {
  LayerMask hits;
  LayerMask ignores = LayerMask::Of(2);
  template <class V>
  void Fields(V& v) {
    v("hits", hits);
    v("ignores", ignores);
  }
};

TEST_F(LayerMaskTest, ContentGivesMasksAsNumbersOrLayerNames) {
  Filter f;
  EXPECT_TRUE(engine::Json::Overlay(R"({"hits": ["Player", "Enemy"], "ignores": 6})", f));
  EXPECT_EQ(f.hits, LayerMask::GetMask({"Player", "Enemy"}));
  EXPECT_EQ(f.ignores.value, 6u);
  EXPECT_EQ(engine::Json::ToJson(f), R"({"hits":768,"ignores":6})");  // written as numbers

  EXPECT_TRUE(engine::Json::Overlay(R"({"hits": -1, "ignores": []})", f));
  EXPECT_EQ(f.hits, LayerMask::Everything());
  EXPECT_EQ(f.ignores, LayerMask::Nothing());

  // A bad member changes nothing of itself and says why; the others still apply.
  struct Bad {
    const char* text;
    const char* logged;
  };
  for (const Bad& b : std::vector<Bad>{{R"({"hits": ["Player", "Ghost"], "ignores": 1})", "no layer named \"Ghost\""},
                                       {R"({"hits": [8], "ignores": 1})", "lists layer names"},
                                       {R"({"hits": "Player", "ignores": 1})", "a number or a list of layer names"}}) {
    SCOPED_TRACE(b.text);
    Debug::ClearCapture();
    Filter g;
    g.hits = LayerMask::Of(3);
    EXPECT_FALSE(engine::Json::Overlay(b.text, g));
    EXPECT_EQ(g.hits, LayerMask::Of(3));
    EXPECT_EQ(g.ignores.value, 1u);
    EXPECT_TRUE(Debug::Contains(LogType::Error, b.logged)) << Debug::Texts(LogType::Error).front();
  }
  // A number beyond 32 bits is clamped, as every integer field is.
  Debug::ClearCapture();
  EXPECT_FALSE(engine::Json::Overlay(R"({"hits": 4294967296})", f));
  EXPECT_EQ(f.hits, LayerMask::Everything());
  EXPECT_TRUE(Debug::Contains(LogType::Error, "out of range"));
}

}  // namespace
