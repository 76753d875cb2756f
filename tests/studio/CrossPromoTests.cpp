// The cross-promotion: the tracked store link, the show gates, the install check and the reward
// paid once, the resources it loads from a real server on 127.0.0.1, and the in-menu tile.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Files.h"
#include "platform/engine/input/Input.h"
#include "publisher_sdk/HalvoraRemoteConfig.h"
#include "studio/crosspromo/HalvoraCrossPromo.h"
#include "studio/crosspromo/HalvoraCrossPromoEvents.h"
#include "studio/crosspromo/HalvoraCrossPromoWindowed.h"
#include "tests/platform/http/LoopbackServer.h"
#include "tests/studio/StudioFixture.h"
#include "tests/support/TestPng.h"

namespace {

using namespace studiotest;
using CP::HalvoraCrossPromoManager;
using Events = CP::HalvoraCrossPromoEvents;
using testing_http::LoopbackServer;

// Builds one entry of the record's `items` list. The creative name doubles as the stem of the
// video's address here and of the files on disk, so it must match the name a test gives to
// PlaceCreatives. The store link already has a query, so tracked parameters are joined to it with
// `&`. The default reward of 100 is the amount the reward tests below count on.
engine::JsonValue Item(const std::string& package, const std::string& creative, int reward = 100) {
  return engine::JsonValue{{"packageName", package},
                           {"creativeName", creative},
                           {"creativeUrl", "https://cdn.example/" + creative + ".mp4"},
                           {"iconUrl", ""},
                           {"logoUrl", ""},
                           {"promotedUrl", "https://store.example/details?id=" + package},
                           {"title", "Other Game: Deluxe"},
                           {"description", "Try it"},
                           {"reward", reward}};
}

// Shared steps for the tests. The order matters: Remote fills the config the manager starts from,
// PlaceCreatives and SetLevel prepare the disk and the player, and StartReady then builds the
// manager. A record set after the build would come too late for that start.
class CrossPromoTest : public PromoFixture {
 protected:
  /// The remote record with these items; `extra` members replace the defaults.
  void Remote(const std::vector<engine::JsonValue>& items, const engine::JsonValue& extra = engine::JsonValue::object()) {
    // With these defaults nothing opens by itself at the start: showAfterGameStart is off and both
    // start delays are zero. Shows need level 3 and are 120 seconds apart, while the tile needs
    // only level 2. A test overrides just the gate it is about.
    engine::JsonValue record{{"enabled", true},           {"showCloseButtonAfterTime", 1}, {"showAfterLevel", 3},
                             {"delayBetweenShows", 120},  {"showAfterGameStart", false},   {"delayAfterStart", 0},
                             {"delayBeforeShow", 0},      {"controlByLevel", false},       {"showLevelStep", 2},
                             {"windowedEnabled", true},   {"showWindowedAfterLevel", 2}};
    record["items"] = items;
    // Runs after `items` is set, so a key in `extra` replaces any default of the same name and
    // leaves the others alone.
    for (auto it = extra.begin(); it != extra.end(); ++it) record[it.key()] = it.value();
    // The config holds the record as text, so the manager's own parsing is part of what is tested.
    // The config is static and outlives a world: a test that calls NewWorld without Remote starts
    // again from the same record.
    HalvoraManager::remoteConfig.CrossPromoData = record.dump();
  }
  /// Builds the manager and steps until it is initialised and its first item's creatives (placed
  /// on disk beforehand) are loaded.
  void StartReady() {
    // A fatal assertion in a helper returns from the helper, not from the test, so the lines after
    // StartReady still run when the manager never gets ready.
    BuildPromo();
    ASSERT_TRUE(world->RunUntil([this] { return promo.manager->isReadyToShow; }, 120));
  }
  // Reads the file itself, not the manager's memory, so a check on it proves what a killed game
  // would find at its next start.
  std::string SavedRecord() const { return engine::Files::ReadText(dataDir + "/CrossPromoSaveData.json").value_or(""); }
  int Shown() const {
    int n = 0;
    // The comparison adds 1 or 0, which makes this a running total of the recorded events. Tests
    // that need a single attempt's outcome compare the total before and after it.
    for (const std::string& name : EventNames()) n += name == "crosspromo_shown";
    return n;
  }
  /// Steps until the window's content has faded in and its buttons take clicks.
  void UntilWindowUp() {
    // Being shown is not enough: a press on the action button has to wait for `interactable`,
    // which comes with the end of the fade-in.
    ASSERT_TRUE(world->RunUntil([this] { return promo.parts.content->interactable; }, 300));
  }
};

// The link is extended with a campaign made from the product name and with the creative's name.
// The cases cover the joining character and the cleaning of the product name.
TEST_F(CrossPromoTest, TheStoreLinkCarriesTheCampaignAndTheCreative) {
  CP::CrossPromoItem item;
  item.promotedUrl = "https://store.example/details?id=com.example.other";
  item.creativeName = "other_v1";
  EXPECT_EQ(HalvoraCrossPromoManager::ConstructPromotedUrl(item),
            "https://store.example/details?id=com.example.other&adj_campaign=CrossPromo_Space_Cats&adj_creative=other_v1");
  // This link has no query yet, so the first parameter is joined with `?`, where the link above
  // took `&`.
  item.promotedUrl = "market://details";
  // Outer spaces are dropped and a run of inner spaces becomes one underscore: "  Chain   Crawl  "
  // gives Chain_Crawl.
  engine::Application::SetProductName("  Chain   Crawl  ");
  EXPECT_EQ(HalvoraCrossPromoManager::ConstructPromotedUrl(item),
            "market://details?adj_campaign=CrossPromo_Chain_Crawl&adj_creative=other_v1");
  // The name is cut at the colon and the ampersand is percent-encoded: "Crawl & Co: Arena" becomes
  // "Crawl & Co" and then Crawl_%26_Co. A bare ampersand would end the campaign value early.
  engine::Application::SetProductName("Crawl & Co: Arena");
  EXPECT_EQ(HalvoraCrossPromoManager::ConstructPromotedUrl(item),
            "market://details?adj_campaign=CrossPromo_Crawl_%26_Co&adj_creative=other_v1");
}

// Tests two alternative gates. With controlByLevel the level alone decides, and the loop passes
// although no time is stepped between shows and the record asks for 120 seconds. Without it, the
// time since the last show decides.
TEST_F(CrossPromoTest, TheLevelStepAndTimeGatesAndTheirRefusals) {
  struct Case {
    int step;
    // The levels from 2 to 8 at which a show is expected.
    std::vector<int> shownAt;
  };
  // Step 2 counts from the minimum level 3, so it allows 3, 5 and 7: at 5 the distance is 2, a
  // multiple of the step, and at 6 it is 3, which is refused. Step 0 allows level 3 and nothing
  // after it.
  for (const Case& c : {Case{2, {3, 5, 7}}, Case{0, {3}}}) {
    NewWorld();
    // The events are recorded outside the world, so without this the second step's counts would
    // start from the first step's shows.
    FakeJava::ClearCalls();
    Remote({Item("com.example.other", "other_v1")}, {{"controlByLevel", true}, {"showLevelStep", c.step}});
    PlaceCreatives("other_v1");
    SetLevel(3);
    StartReady();
    std::vector<int> shown;
    for (int level = 2; level <= 8; ++level) {
      SetLevel(level);
      // Cleared after the level change and before the attempt, so the refusal found below belongs
      // to this attempt and not to an earlier level.
      engine::Debug::ClearCapture();
      // Taken after SetLevel, so a show that the level change itself might cause is not credited
      // to the explicit call.
      const int before = Shown();
      promo.manager->TryShowCrossPromo(true);
      if (Shown() > before) shown.push_back(level);
      // Below the minimum, the level refusal is the one logged, and the step refusal is expected
      // only from level 3 on.
      if (level < 3) {
        EXPECT_TRUE(engine::Debug::Contains("Crosspromo is not ready (below minimum level)."));
      } else if (Shown() == before) {
        EXPECT_TRUE(engine::Debug::Contains("Crosspromo is not ready (level step)."));
      }
    }
    EXPECT_EQ(shown, c.shownAt) << "step " << c.step;
  }

  // The time gate, with level control off as by default. The creative files placed in the loop are
  // still in the data folder, so nothing has to be placed again.
  NewWorld();
  FakeJava::ClearCalls();
  Remote({Item("com.example.other", "other_v1")}, {{"delayBetweenShows", 2}});
  StartReady();
  promo.manager->TryShowCrossPromo(true);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(Events().back().context, "com.example.other");
  // No time has passed since the first show, so the 2 second delay refuses this one.
  promo.manager->TryShowCrossPromo(true);
  EXPECT_TRUE(engine::Debug::Contains("Crosspromo is not ready (time)."));
  Frames(2);
  promo.ui->Hide();  // the game runs again
  // Just over the 2 second delay. The window must be hidden first, because an open window holds
  // the time scale at zero.
  Seconds(2.1);
  promo.manager->TryShowCrossPromo(true);
  EXPECT_EQ(Shown(), 2);
}

// An app found installed with no click on record cannot have come from this promotion. It is
// stored as both clicked and paid, which closes it for good without asking the reward handler, and
// the next item takes its place.
TEST_F(CrossPromoTest, AnAppInstalledBeforeAnyClickIsRecordedAsPaidAndNeverPromoted) {
  FakeJava::installedPackages = {"com.example.first"};
  Remote({Item("com.example.first", "first_v1"), Item("com.example.second", "second_v1")});
  // Files for the second item suffice: the first is passed over before its creatives are needed.
  PlaceCreatives("second_v1");
  SetLevel(3);
  StartReady();
  EXPECT_EQ(SavedRecord(), R"({"attributions":[{"packageName":"com.example.first","clicked":true,"rewardReceived":true}]})");
  ASSERT_TRUE(HalvoraCrossPromoManager::CurrentCrossPromoItem);
  EXPECT_EQ(HalvoraCrossPromoManager::CurrentCrossPromoItem->packageName, "com.example.second");
  // Counts calls to the handler, not money, so even a refused attempt to pay would be noticed.
  EXPECT_EQ(rewards.calls, 0);
  EXPECT_TRUE(engine::Debug::Contains("App com.example.first already installed."));
}

// The whole paid path: the window opens after the start, the click opens the link and is saved,
// the install is found when the player returns, the reward is credited and the next item becomes
// current.
TEST_F(CrossPromoTest, AClickThenAnInstallPaysOnceOnReturnAndPromotesTheNextApp) {
  Remote({Item("com.example.other", "other_v1", 150), Item("com.example.next", "next_v1")},
         {{"showAfterGameStart", true}, {"delayAfterStart", 0.5}});
  PlaceCreatives("other_v1");
  // The manager moves on to the second item as soon as the first is paid, so its files have to be
  // there too.
  PlaceCreatives("next_v1");
  SetLevel(3);
  StartReady();
  UntilWindowUp();
  // The game stands still while the window is up. The waits below must therefore run on real time.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  promo.parts.action->Press();
  ASSERT_EQ(engine::Links::Opened().size(), 1u);
  EXPECT_EQ(engine::Links::Opened()[0],
            "https://store.example/details?id=com.example.other&adj_campaign=CrossPromo_Space_Cats&adj_creative=other_v1");
  // The click is on disk before the player leaves. If the game were killed in the store, the next
  // start would still know that a reward may be owed.
  EXPECT_EQ(SavedRecord(),
            R"({"attributions":[{"packageName":"com.example.other","clicked":true,"rewardReceived":false}]})");

  // Installed between the click and the return. Present at the start, the app would have been
  // recorded as already paid.
  FakeJava::installedPackages.insert("com.example.other");
  LeaveAndReturn();
  EXPECT_EQ(rewards.credited, 150);
  EXPECT_EQ(SavedRecord(),
            R"({"attributions":[{"packageName":"com.example.other","clicked":true,"rewardReceived":true}]})");
  EXPECT_EQ(HalvoraCrossPromoManager::CurrentCrossPromoItem->packageName, "com.example.next");
  // The window plays its reward ending and closes, giving the game its time back.
  Seconds(2.5);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(promo.parts.content->gameObject()->activeSelf());

  // The app is still installed on this second return, so only the saved mark keeps the 150 from
  // being paid again.
  LeaveAndReturn();
  Seconds(2);
  EXPECT_EQ(rewards.credited, 150);
  // The whole list is compared, so a doubled event, a changed order or an unasked show of the
  // second app would fail here.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"crosspromo_shown", "crosspromo_clicked", "crosspromo_rewarded"}));
  EXPECT_TRUE(engine::Debug::Contains("Receiving reward for com.example.other : 150"));
}

// Without an install a click earns nothing and loses nothing: the window goes, the game runs, and
// the same app stays current so it can be promoted again.
TEST_F(CrossPromoTest, AClickWithoutAnInstallHidesTheWindowOnReturnAndKeepsTheApp) {
  Remote({Item("com.example.other", "other_v1")});
  PlaceCreatives("other_v1");
  SetLevel(3);
  StartReady();
  HalvoraCrossPromoManager::Show(true);
  UntilWindowUp();
  promo.parts.action->Press();
  LeaveAndReturn();
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(rewards.calls, 0);
  EXPECT_EQ(HalvoraCrossPromoManager::CurrentCrossPromoItem->packageName, "com.example.other");
  // A second click finds the app in the list.
  HalvoraCrossPromoManager::Show(true);
  UntilWindowUp();
  promo.parts.action->Press();
  // The second click meets the entry left by the first. The list is keyed by package name, so the
  // entry is reused instead of a second one being added.
  EXPECT_TRUE(engine::Debug::Contains("App com.example.other already exists in the list."));
}

// The received mark follows the credit, never the mere finding of an install. The test goes
// through three stages: no handler, a handler that refuses, and one that pays.
TEST_F(CrossPromoTest, ARewardIsNotMarkedReceivedUntilAHandlerCreditsIt) {
  // An earlier run recorded the click; the app is installed now; no handler is there yet.
  engine::Files::WriteAtomic(dataDir + "/CrossPromoSaveData.json",
                             R"({"attributions":[{"packageName":"com.example.other","clicked":true,"rewardReceived":false}]})");
  FakeJava::installedPackages = {"com.example.other"};
  HalvoraCrossPromoManager::SetRewardHandler(nullptr);
  Remote({Item("com.example.other", "other_v1"), Item("com.example.next", "next_v1")});
  // Below the show level of 3, so no window takes part: an owed reward is settled whatever the
  // player's level.
  SetLevel(1);
  // Not StartReady, because no creatives are placed and readiness is not what this test waits for.
  BuildPromo();
  Frames(5);
  EXPECT_NE(SavedRecord().find(R"("rewardReceived":false)"), std::string::npos);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "stays owed"));

  rewards.available = false;  // a handler that cannot credit yet (no currency service)
  HalvoraCrossPromoManager::SetRewardHandler(&rewards);
  // Long enough for one retry at the one second interval. The refusal must leave the record
  // unpaid, or the player would lose the reward.
  Seconds(1.1);
  EXPECT_NE(SavedRecord().find(R"("rewardReceived":false)"), std::string::npos);
  rewards.available = true;
  Seconds(1.1);  // tried again every second
  EXPECT_EQ(rewards.credited, 100);
  EXPECT_NE(SavedRecord().find(R"("rewardReceived":true)"), std::string::npos);
  // Three more intervals pass with a willing handler. The total stays at 100, so the retry stops
  // after success.
  Seconds(3);
  EXPECT_EQ(rewards.credited, 100);
  int rewardedEvents = 0;
  for (const std::string& e : EventNames()) rewardedEvents += e == "crosspromo_rewarded";
  EXPECT_EQ(rewardedEvents, 1);
}

// Covers the gap between crediting and saving the mark. The handler knows the payment by its key,
// so asking it again adds no money and simply lets the record catch up.
TEST_F(CrossPromoTest, ACreditWhoseReceivedMarkNeverReachedTheDiskIsNotPaidAgain) {
  // The handler credited in an earlier run, which was killed before the record was written.
  engine::Files::WriteAtomic(dataDir + "/CrossPromoSaveData.json",
                             R"({"attributions":[{"packageName":"com.example.other","clicked":true,"rewardReceived":false}]})");
  // The key joins a fixed prefix and the package name. It has to stay the same from run to run,
  // since a changed key would look like a new reward and be paid twice.
  rewards.paid["crosspromo:com.example.other"] = 100;
  FakeJava::installedPackages = {"com.example.other"};
  Remote({Item("com.example.other", "other_v1")});
  BuildPromo();
  Frames(3);
  // This counter holds what was credited in this run; the 100 above belongs to the earlier one.
  EXPECT_EQ(rewards.credited, 0);
  EXPECT_NE(SavedRecord().find(R"("rewardReceived":true)"), std::string::npos);
  // The repeated credit is also not reported as a reward, so the event count stays at one per
  // payment.
  EXPECT_TRUE(EventNames().empty());
}

// With a single item, paying it leaves nothing to promote. The manager then disables itself,
// clears the current item and announces this once, and the tile hides its content.
TEST_F(CrossPromoTest, WhenEveryAppHasPaidTheManagerTurnsOffAndTheTileHides) {
  // The click is on record but the app is not installed yet, so the start finds nothing to pay and
  // the item can still be shown.
  engine::Files::WriteAtomic(dataDir + "/CrossPromoSaveData.json",
                             R"({"attributions":[{"packageName":"com.example.other","clicked":true,"rewardReceived":false}]})");
  Remote({Item("com.example.other", "other_v1")});
  PlaceCreatives("other_v1");
  SetLevel(3);
  int notAvailable = 0;
  // `heard` keeps the subscription for the rest of the test; the counter it raises is declared
  // before it and so outlives it.
  engine::Subscription heard = Events::OnCrossPromoNotAvailable.Subscribe([&] { ++notAvailable; });
  GameObject* tileObject = UiObject("Tile", nullptr);
  // Inactive while the component is added and given its content, so the tile first becomes active
  // with `content` already set.
  tileObject->SetActive(false);
  auto* tile = tileObject->AddComponent<CP::HalvoraCrossPromoWindowed>();
  tile->content = UiObject("Content", tileObject);
  tileObject->SetActive(true);
  StartReady();
  Frames(2);
  EXPECT_TRUE(tile->IsContentShown());

  FakeJava::installedPackages = {"com.example.other"};
  HalvoraCrossPromoManager::Show(true);
  UntilWindowUp();
  promo.parts.action->Press();
  LeaveAndReturn();
  EXPECT_EQ(notAvailable, 1);
  EXPECT_FALSE(promo.manager->isEnabled);
  EXPECT_FALSE(HalvoraCrossPromoManager::CurrentCrossPromoItem.has_value());
  EXPECT_FALSE(tile->IsContentShown());
  HalvoraCrossPromoManager::Show(true);  // nothing left to show
  EXPECT_EQ(Shown(), 1);
}

// The http, javascript and file schemes are refused, whereas the https link of the other tests
// opens. A refused link must not count as a click, because a saved click could later lead to a
// reward.
TEST_F(CrossPromoTest, ARefusedLinkOpensNothingRecordsNothingAndClosesTheWindow) {
  for (const char* link : {"http://store.example/x?id=1", "javascript:alert(1)//?", "file:///etc/passwd?"}) {
    NewWorld();
    // The list of opened links is not part of the world, so it is cleared for each link.
    engine::Links::ClearRecord();
    engine::JsonValue item = Item("com.example.other", "other_v1");
    item["promotedUrl"] = link;
    Remote({item});
    PlaceCreatives("other_v1");
    SetLevel(3);
    StartReady();
    HalvoraCrossPromoManager::Show(true);
    UntilWindowUp();
    promo.parts.action->Press();
    Frames(2);
    EXPECT_TRUE(engine::Links::Opened().empty()) << link;
    EXPECT_EQ(SavedRecord(), "") << link;
    // No return to the game is simulated: the window closes on the refusal itself, or the game
    // would stay frozen behind a link that never opened.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << link;
  }
}

// A failed download must leave the manager able to ask again. Requests are made at the start and
// at level-ups, not in a loop, so the count shows exactly which step asked.
TEST_F(CrossPromoTest, AFailedDownloadLeavesTheAppNotReadyWithoutHoldingUpLevelUps) {
  // Both are atomic because the server's handlers run on its own threads while the test reads and
  // changes them.
  std::atomic<bool> serving{false};
  std::atomic<int> requests{0};
  LoopbackServer server([&](httplib::Server& s) {
    s.Get("/other_v1.mp4", [&](const httplib::Request&, httplib::Response& res) {
      ++requests;
      if (!serving) {
        res.status = 404;
        return;
      }
      res.set_content("video", "video/mp4");
    });
  });
  engine::JsonValue item = Item("com.example.other", "other_v1");
  item["creativeUrl"] = server.Base() + "/other_v1.mp4";
  // No delay between shows, so the missing video is the one thing that can refuse a show.
  Remote({item}, {{"delayBetweenShows", 0}});
  SetLevel(3);
  BuildPromo();
  Frames(30);
  // One request after 30 frames: the 404 is not retried by itself. The cleared isRequested is what
  // lets the next level-up ask again.
  EXPECT_EQ(requests.load(), 1);
  EXPECT_FALSE(promo.manager->isReadyToShow);
  EXPECT_FALSE(promo.manager->isRequested);

  // Level-ups go on being handled: each is refused for the video and asks for it again.
  SetLevel(4);
  Seconds(1.5);
  EXPECT_TRUE(engine::Debug::Contains("Crosspromo is not ready (video)."));
  // The start made the first request and level 4 the second, which still gets the 404.
  EXPECT_EQ(requests.load(), 2);
  serving = true;
  SetLevel(5);
  Seconds(1.5);
  EXPECT_EQ(requests.load(), 3);
  EXPECT_TRUE(promo.manager->isReadyToShow);
  // No further level-up was needed: the show follows once the download begun at level 5 is
  // complete.
  EXPECT_EQ(Shown(), 1);
  // The window plays the saved copy, named after the creative with `_video.mp4` added, and not the
  // server's address.
  EXPECT_EQ(promo.video->url, "file://" + dataDir + "/other_v1_video.mp4");
}

// Three downloads fill the data folder, a second run uses those files, and a creative name that
// could lead out of the folder is refused before anything is requested.
TEST_F(CrossPromoTest, PicturesAndVideoComeFromTheServerOnceAndARefusedNameIsNeverReady) {
  const std::string png = testsupport::MakePng(16, 16);
  std::atomic<int> requests{0};
  LoopbackServer server([&](httplib::Server& s) {
    s.Get(R"(/(.*))", [&](const httplib::Request& req, httplib::Response& res) {
      ++requests;
      if (req.path.ends_with(".png")) {
        res.set_content(png, "image/png");
      } else {
        res.set_content("video", "video/mp4");
      }
    });
  });
  engine::JsonValue item = Item("com.example.other", "other_v1");
  item["creativeUrl"] = server.Base() + "/v.mp4";
  item["iconUrl"] = server.Base() + "/i.png";
  item["logoUrl"] = server.Base() + "/l.png";
  Remote({item});
  SetLevel(3);
  StartReady();
  // One request each for the video, the icon and the logo.
  EXPECT_EQ(requests.load(), 3);
  EXPECT_EQ(promo.icon->sprite.name, dataDir + "/other_v1_icon.png");
  EXPECT_EQ(promo.logo->sprite.name, dataDir + "/other_v1_logo.png");
  EXPECT_TRUE(promo.icon->gameObject()->activeSelf());

  // A later run finds the files and asks for nothing.
  NewWorld();
  StartReady();
  EXPECT_EQ(requests.load(), 3);

  // The creative name becomes part of a file path. A step to the parent, an absolute path and a
  // subfolder are each refused, and the unchanged count of 3 shows that this happens before the
  // download.
  for (const char* name : {"../other", "/tmp/other", "a/b"}) {
    NewWorld();
    engine::JsonValue bad = item;
    bad["creativeName"] = name;
    Remote({bad});
    BuildPromo();
    Frames(20);
    EXPECT_FALSE(promo.manager->isReadyToShow) << name;
    EXPECT_EQ(requests.load(), 3) << name;
  }
}

// An unreadable save file may hold clicks or payments that can no longer be told, so the manager
// stays off instead of starting with an empty list, which could pay or promote an app again.
TEST_F(CrossPromoTest, AnUnreadableRecordKeepsTheCrossPromotionOffAndTheFileAsItWas) {
  engine::Files::WriteAtomic(dataDir + "/CrossPromoSaveData.json", "{not json");
  Remote({Item("com.example.other", "other_v1")});
  PlaceCreatives("other_v1");
  // A readable record would get an entry for this installed app at the start. The unchanged text
  // below shows that nothing was written over the broken file.
  FakeJava::installedPackages = {"com.example.other"};
  SetLevel(3);
  BuildPromo();
  Frames(10);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "CrossPromotion save file was invalid!"));
  EXPECT_FALSE(HalvoraCrossPromoManager::Initialized);
  EXPECT_EQ(SavedRecord(), "{not json");

  for (const char* text : {"", "[1,2]", R"({"enabled":false,"items":[{"packageName":"x"}]})"}) {
    NewWorld();
    HalvoraManager::remoteConfig.CrossPromoData = text;
    BuildPromo();
    Frames(5);
    EXPECT_FALSE(HalvoraCrossPromoManager::Initialized) << text;
  }
}

TEST_F(CrossPromoTest, TheSKeyOpensTheWindowOnlyInDebugBuilds) {
  Remote({Item("com.example.other", "other_v1")});
  PlaceCreatives("other_v1");
  SetLevel(3);
  StartReady();
  // The release setting goes first so that the total stays 0, and then the debug setting brings it
  // to 1.
  for (bool debug : {false, true}) {
    HalvoraSpace::HalvoraRemoteConfig::debug = debug;
    engine::Input::PressKey(engine::KeyCode::S);
    // The press needs a frame of its own before the release, or the manager's update would not see
    // the key go down.
    Frames(1);
    engine::Input::ReleaseKey(engine::KeyCode::S);
    Frames(1);
    EXPECT_EQ(Shown(), debug ? 1 : 0);
  }
  // The flag is static and would carry over into later tests. The checks in the loop are not
  // fatal, so this line is reached even when one fails.
  HalvoraSpace::HalvoraRemoteConfig::debug = false;
}

}  // namespace
