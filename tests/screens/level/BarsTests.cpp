// The battle tab's level text and stage strip, from the shipped template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/SceneLoader.h"
#include "gameplay/levels/AllLevelsData.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "platform/engine/ui/Text.h"
#include "screens/level/LevelBar.h"
#include "screens/level/StageBar.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using Core::UI::Level::StageBar;
using Core::UI::Level::StageBarPart;

// Each test runs on an instance of the battle tab whose strip reads the level data entered here
// under number 7 and the saved stage index. A test changes those inputs with Stages, toggles the
// bar with Reenable so that the strip is built again, and reads the result back as strings of ones
// and zeros. Services are booted before the tab is created, because the bars read saved data.
class Bars : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    Boot();
    level.levelNumber = 7;
    Infrastructure::Currencies::AllLevelsData::DataByLevelNumber[7] = &level;
    GameLevelsManager::modifiedLevelNumber = 7;
    tab = engine::Instantiate(engine::ContentLoader::LoadPrefab("prefabs/ui/BattleTab"));
    bar = tab->FindChild("Content/StageBar")->GetComponent<StageBar>();
  }

  // Changes the inputs only; the tests call Reenable afterwards to have the strip rebuilt from
  // them.
  void Stages(int count, int index) {
    level.levelStages.assign(static_cast<size_t>(count), "Stage");
    Saved().gameLevelStageIndex.SetValue(index);
  }

  /// "1" for a part that is on, "0" for one that is off, for the live parts under `layout`.
  static std::string Parts(engine::Component* layout) {
    std::string out;
    engine::Transform* t = layout->transform();
    for (size_t i = 0; i < t->childCount(); ++i) {
      engine::GameObject* part = t->GetChild(i)->gameObject();
      // No frame runs between two Reenable calls, so parts destroyed by the first rebuild may
      // still be listed under the layout and must not be counted.
      if (part->IsDestroyed()) continue;
      // A part with both of its images on, or both off, reads as "0" like one that is off.
      out += part->FindChild("On")->activeSelf() && !part->FindChild("Off")->activeSelf() ? "1" : "0";
    }
    return out;
  }
  std::string Cells() const { return Parts(bar->layoutCells.Get()); }
  std::string Lines() const { return Parts(bar->layoutLines.Get()); }
  bool StripShown() const { return bar->content->gameObject()->activeSelf(); }
  void Reenable() {
    bar->gameObject()->SetActive(false);
    bar->gameObject()->SetActive(true);
  }

  LevelData level;
  engine::GameObject* tab = nullptr;
  StageBar* bar = nullptr;
};

TEST_F(Bars, TheStripMarksTheClearedStagesAndRebuildsOnEveryEnable) {
  struct Case {
    int stages, index;
    bool shown;
    std::string cells, lines;
  };
  // With n stages there are n cells and n - 1 lines, and index i marks the first i of each: 3
  // stages at index 1 give "100" and "10". A single stage needs no strip.
  const std::vector<Case> cases = {
      {3, 0, true, "000", "00"}, {3, 1, true, "100", "10"}, {3, 2, true, "110", "11"},
      {2, 1, true, "10", "1"},   {1, 0, false, "", ""},     {0, 0, false, "", ""},
  };
  for (const Case& c : cases) {
    Stages(c.stages, c.index);
    Reenable();
    Reenable();  // twice: the earlier parts are gone before new ones are made
    EXPECT_EQ(StripShown(), c.shown) << c.stages << " stages at " << c.index;
    EXPECT_EQ(Cells(), c.cells) << c.stages << " stages at " << c.index;
    EXPECT_EQ(Lines(), c.lines) << c.stages << " stages at " << c.index;
  }
}

TEST_F(Bars, NoLevelDataShowsNoStrip) {
  // The fixture enters its data under 7, so 99 has none to find.
  GameLevelsManager::modifiedLevelNumber = 99;
  Reenable();
  EXPECT_FALSE(StripShown());
  EXPECT_EQ(Cells(), "");
}

TEST_F(Bars, TheLevelTextShowsTheSavedLevelNumberAndFollowsLevelLoads) {
  auto* label = tab->FindChild("Content/LevelBar")->GetComponent<engine::Text>();
  EXPECT_EQ(label->text, "Level 1");
  Saved().gameLevelIndex.SetValue(12);  // level 7 of the catalogue, played as the player's 12th
  // Storing the new index does not redraw the label; the load event raised next does.
  EXPECT_EQ(label->text, "Level 1");
  Infrastructure::Services::SceneLoader::OnLevelLoadEnd();
  EXPECT_EQ(label->text, "Level 12");
}

}  // namespace
