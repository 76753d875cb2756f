// The in-menu cross-promotion tile from its shipped template: shown with the promoted app's
// short title and video when the record and level allow it, hidden otherwise; its buttons open
// the promotion window at once.
#include <gtest/gtest.h>

#include "platform/engine/ContentLoader.h"
#include "studio/crosspromo/HalvoraCrossPromoEvents.h"
#include "studio/crosspromo/HalvoraCrossPromoWindowed.h"
#include "tests/studio/StudioFixture.h"

namespace {

using namespace studiotest;
using CP::HalvoraCrossPromoWindowed;

// Works on a real copy of the tile, while the promotion record, the level and the creative files
// are made up by each case.
class MenuTileTest : public PromoFixture {
 protected:
  // The base goes first because it makes the world and the data folder.
  void SetUp() override {
    PromoFixture::SetUp();
    engine::ContentLoader::SetRoot(CHAINCRAWL_SOURCE_DIR "/content");
  }
  // The base ends the world first, so the content is let go only after the world that held the
  // copied tiles is gone.
  void TearDown() override {
    PromoFixture::TearDown();
    engine::ContentLoader::Clear();
  }
  void Record(bool windowed, int windowedLevel) {
    // The record is built as JSON text, the form the configuration field holds. Record(true, 2)
    // gives "windowedEnabled":true and "showWindowedAfterLevel":2. The plain showAfterLevel stays
    // at 5, and the title carries stray spaces and a colon so that its shortening can be checked.
    HalvoraManager::remoteConfig.CrossPromoData =
        std::string(R"({"enabled":true,"showAfterLevel":5,"windowedEnabled":)") + (windowed ? "true" : "false") +
        R"(,"showWindowedAfterLevel":)" + std::to_string(windowedLevel) +
        R"(,"items":[{"packageName":"com.example.other","creativeName":"other_v1",)"
        R"("title":"  Other   Game : Deluxe","promotedUrl":"https://store.example/x?id=1"}]})";
  }
  /// A copy of the shipped tile, as the menu's battle tab holds it.
  HalvoraCrossPromoWindowed* PlaceTile() {
    GameObject* original = engine::ContentLoader::LoadPrefab(HalvoraCrossPromoWindowed::TemplatePath);
    EXPECT_NE(original, nullptr);
    if (original == nullptr) return nullptr;
    // Tests get a copy, so a second call starts again from the untouched original.
    GameObject* copy = engine::Instantiate(original);
    Frames(3);
    return copy->GetComponent<HalvoraCrossPromoWindowed>();
  }
};

TEST_F(MenuTileTest, ShowsTheShortTitleAndVideoOnceTheManagerIsReadyAndOpensTheWindowAtOnce) {
  // Level 2 against a threshold of 2: reaching the level is enough. The other threshold, 5, is not
  // reached and must not matter here.
  Record(true, 2);
  PlaceCreatives("other_v1");
  SetLevel(2);
  HalvoraCrossPromoWindowed* tile = PlaceTile();
  ASSERT_NE(tile, nullptr);
  EXPECT_FALSE(tile->IsContentShown());  // waits for the manager
  BuildPromo();
  Frames(5);
  ASSERT_TRUE(CP::HalvoraCrossPromoManager::Initialized);
  // The tile that was waiting shows; so does one made now.
  EXPECT_TRUE(tile->IsContentShown());
  HalvoraCrossPromoWindowed* second = PlaceTile();
  EXPECT_TRUE(second->IsContentShown());
  // The title is cut at the colon, trimmed, and its inner run of spaces becomes one: "  Other
  // Game : Deluxe" gives "Other Game".
  EXPECT_EQ(second->videoTitle->text, "Other Game");
  EXPECT_EQ(second->videoPlayer->url, "file://" + dataDir + "/other_v1_video.mp4");

  // Declared before the subscription because the handler holds a reference to it.
  int opened = 0;
  engine::Subscription heard =
      CP::HalvoraCrossPromoEvents::OnShowCrossPromoWindowImmediately.Subscribe([&] { ++opened; });
  second->playButton->Press();
  second->videoButton->Press();
  // No frame has run since the presses, so the event must be raised within the press itself.
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"crosspromo_windowed_clicked", "crosspromo_windowed_clicked"}));
  EXPECT_EQ(Events()[0].context, "com.example.other");

  second->Hide();
  EXPECT_FALSE(second->gameObject()->activeSelf());
  second->Show();
  EXPECT_TRUE(second->gameObject()->activeSelf());
}

TEST_F(MenuTileTest, StaysHiddenWhenTheRecordTheLevelOrTheVideoSaySo) {
  struct Case {
    bool windowed;
    int windowedLevel;
    int level;
    bool video;
  };
  // In each row one condition fails and the others hold: the switch is off at level 9, level 3 is
  // one short of 4, and the last row has no video file.
  for (const Case& c : {Case{false, 0, 9, true}, Case{true, 4, 3, true}, Case{true, 2, 3, false}}) {
    NewWorld();
    // NewWorld keeps the data folder, so the video of an earlier row would still be there.
    // Removing a file that does not exist is no error, which the first pass relies on.
    std::filesystem::remove(dataDir + "/other_v1_video.mp4");
    if (c.video) PlaceCreatives("other_v1");
    Record(c.windowed, c.windowedLevel);
    SetLevel(c.level);
    BuildPromo();
    Frames(3);
    HalvoraCrossPromoWindowed* tile = PlaceTile();
    ASSERT_NE(tile, nullptr);
    Frames(3);
    EXPECT_FALSE(tile->IsContentShown()) << c.windowed << " " << c.windowedLevel << " " << c.level << " " << c.video;
  }
}

}  // namespace
