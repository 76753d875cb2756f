// Every debug options entry called by name through the panel, with its effect on the services:
// currencies, the time scale, the ad switches, the FPS counter, the level, the inventory and the
// art setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Service.h"
#include "debug/DebugLibrary.h"
#include "debug/fps/FPSCounterMarker.h"
#include "gameplay/environment/ArtSettingsService.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/debug/DebugFixture.h"

namespace {

using namespace debugtest;
using debug_panel::DebugPanel;
using Infrastructure::Services::Service;
using Inventory = Core::InventorySystem::Inventory::InventoryService;
using Rarity = Core::InventorySystem::Inventory::InventoryRarity;
using Wexlor::DeveloperUtilities::FPSCounterMarker;

// Works the debug options as a user of the panel would, by group and entry name, and checks the
// services behind them. Boot creates the options and their entries; Set and Increment then change
// only a field, and Press runs a button that carries the field values to a service, a static
// switch or an ArtSettingsLink hook. Fields keep their values between presses, so later steps of a
// test may build on earlier ones. The hooks are static and some capture a test's local variables,
// so those tests set them back to null before they end.
class DebugOptionsTest : public DebugFixture {};

TEST_F(DebugOptionsTest, TheStartUpHookListsEveryEntryWithItsDefaults) {
  EXPECT_EQ(DebugOptions::Current(), nullptr);
  Boot();
  ASSERT_NE(DebugOptions::Current(), nullptr);
  // The whole listing is compared, so a new, renamed or reordered entry or a changed default must
  // be entered here. A name used twice in a group gets its position in that group as a suffix: the
  // ADS buttons are the second and fourth entries, hence Apply#2 and Apply#4.
  EXPECT_EQ(DebugPanel::Describe(),
            "Resource/Resource Type: = SoftCurrency (step 1000)\n"
            "Resource/Count: = 0 (step 1000)\n"
            "Resource/Apply [button]\n"
            "Resource/Add [button]\n"
            "Resource/Zero [button]\n"
            "Resource/Max [button]\n"
            "Time Scale/TimeScale: = 1 (range 0 to 10)\n"
            "Time Scale/Apply [button]\n"
            "ADS/EnableInterstitial = true\n"
            "ADS/Apply#2 [button]\n"
            "ADS/EnableAutoReward = false\n"
            "ADS/Apply#4 [button]\n"
            "FPS/Enable FPS Counter [button]\n"
            "FPS/Disable FPS Counter [button]\n"
            "Level/Level Number: = 1 (step 1)\n"
            "Level/Load Level [button]\n"
            "Inventory/Inventory Items Rarity: = Common (step 1)\n"
            "Inventory/Inventory Items Count: = 1 (step 1)\n"
            "Inventory/Add to Inventory [button]\n"
            "Art Settings/Art Setting: = Hills (step 1)\n"
            "Art Settings/Change Setting [button]\n"
            "Empty Space/Empty Space Button [button]\n");
  EXPECT_TRUE(DebugPanel::Press("Empty Space", "Empty Space Button"));

  // A second start-up replaces the instance and its entries, never doubles them.
  DebugOptions* first = DebugOptions::Current();
  DebugOptions::OnStartup();
  EXPECT_NE(DebugOptions::Current(), first);
  // The listing above has 22 lines; a second registration that left the old entries in place would
  // give 44.
  EXPECT_EQ(DebugPanel::Entries().size(), 22u);
}

TEST_F(DebugOptionsTest, CurrencyButtonsSetAddZeroAndMaxInsideTheBalanceRange) {
  struct Case {
    const char* what;
    const char* type;
    const char* count;
    const char* button;
    float before;
    float after;
    bool changed;
  };
  // Any negative count blocks the button, even Zero and Max, which take no amount from it. The
  // sign is judged before the fraction is cut: -0.5 cut first would be 0, and Apply would empty
  // the balance. The top is 2147483648 because a float cannot hold 2147483647 and the nearest
  // value is one higher; 1000 + 2147483000 passes it and is held there.
  const Case cases[] = {
      {"apply truncates", "SoftCurrency", "1500.9", "Apply", 20, 1500, true},
      {"add truncates", "SoftCurrency", "250.7", "Add", 20, 270, true},
      {"zero", "SoftCurrency", "0", "Zero", 20, 0, true},
      {"max with 0", "SoftCurrency", "0", "Max", 20, 2147483648.0f, true},
      {"max with -1", "SoftCurrency", "-1", "Max", 20, 20, false},
      {"zero with -1", "SoftCurrency", "-1", "Zero", 20, 20, false},
      {"apply with -0.5", "SoftCurrency", "-0.5", "Apply", 20, 20, false},
      {"apply beyond the range", "SoftCurrency", "1e12", "Apply", 20, 2147483648.0f, true},
      {"add beyond the range", "SoftCurrency", "2147483000", "Add", 1000, 2147483648.0f, true},
      {"another currency", "HardCurrency", "30", "Apply", 20, 30, true},
      {"none becomes soft currency", "None", "77", "Apply", 20, 77, true},
  };
  Boot();
  auto& resources = Service::Get<ResourcesData>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // "None" maps to soft currency here too, because that is the balance its row expects to
    // change.
    const ConsumableType type = std::string(c.type) == "HardCurrency" ? ConsumableType::HardCurrency : ConsumableType::SoftCurrency;
    // The starting balance is written before the subscription, so this change is not among the
    // recorded ones.
    resources.SetValue(type, c.before, "test");
    std::vector<std::string> places;
    // The list is declared before the subscription and so outlives it; the callback writes into
    // the list.
    auto sub = resources.OnValueChanged.Subscribe(
        [&](ConsumableType, float, const std::string& place) { places.push_back(place); });
    // Type and count are both set for each row, since the fields still hold what the previous row
    // left.
    ASSERT_TRUE(DebugPanel::Set("Resource", "Resource Type:", c.type));
    ASSERT_TRUE(DebugPanel::Set("Resource", "Count:", c.count));
    ASSERT_TRUE(DebugPanel::Press("Resource", c.button));
    EXPECT_EQ(resources.GetValue(type), c.after);
    // A press that changes the balance announces it exactly once, under this place name; a refused
    // press announces nothing.
    EXPECT_EQ(places, c.changed ? std::vector<std::string>{"currency_income_console"} : std::vector<std::string>{});
  }
  // The corrected type shows in its field.
  EXPECT_EQ(DebugPanel::Get("Resource", "Resource Type:"), "SoftCurrency");
  // A balance at the top takes nothing more.
  engine::Debug::ClearCapture();
  // Count still holds 77 from the last row, which is not negative, so Max goes through and lifts
  // the balance to the top.
  ASSERT_TRUE(DebugPanel::Press("Resource", "Max"));
  ASSERT_TRUE(DebugPanel::Set("Resource", "Count:", "5"));
  ASSERT_TRUE(DebugPanel::Press("Resource", "Add"));
  EXPECT_EQ(resources.GetValue(ConsumableType::SoftCurrency), 2147483648.0f);
  // Reaching the limit is reported as a warning, not an error: of the 5 asked for, 0 fit.
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "adds only 0 of 5"));
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u);
}

TEST_F(DebugOptionsTest, TheTimeScaleEntrySetsTheEnginesScaleWithinItsRange) {
  Boot();
  // 25 is above the field's range of 0 to 10 and ends as 10. The last row brings the scale back to
  // 1.
  for (const auto& [typed, scale] : std::vector<std::pair<std::string, float>>{{"4", 4}, {"25", 10}, {"0", 0}, {"1", 1}}) {
    SCOPED_TRACE(typed);
    const float was = engine::Time::timeScale();
    ASSERT_TRUE(DebugPanel::Set("Time Scale", "TimeScale:", typed));
    EXPECT_EQ(engine::Time::timeScale(), was);  // the field alone changes nothing
    ASSERT_TRUE(DebugPanel::Press("Time Scale", "Apply"));
    EXPECT_EQ(engine::Time::timeScale(), scale);
    const double before = engine::Time::timeAsDouble();
    world.RunFrames(6);
    // Six frames last 0.1 s of real time, so game time advances by 0.4 s at scale 4, by 1 s at
    // scale 10 and not at all at 0.
    EXPECT_NEAR(engine::Time::timeAsDouble() - before, 0.1 * scale, 1e-6);
  }
}

TEST_F(DebugOptionsTest, TheAdSwitchesReachTheAdsFacadeAndTheSavedAutoRewardFlag) {
  Boot();
  // The interstitial switch is the negation of its field: with the default, Apply turns
  // interstitials off.
  EXPECT_TRUE(AdsProvider::IsInterstitialEnabled);
  // The plain name reaches the first Apply of the group, listed as Apply#2; the auto-reward button
  // needs its suffix.
  ASSERT_TRUE(DebugPanel::Press("ADS", "Apply"));
  EXPECT_FALSE(AdsProvider::IsInterstitialEnabled);
  // With this level index the placement is available once the switch is on, as the last check of
  // this block shows, so the switch alone explains the refusal below.
  Saved().gameLevelIndex.SetValue(10);
  EXPECT_FALSE(AdsProvider::IsInterstitialAvailable("int_level_complete"));
  // False in the field turns interstitials on, because Apply stores the opposite of what the field
  // says.
  ASSERT_TRUE(DebugPanel::Set("ADS", "EnableInterstitial", "false"));
  ASSERT_TRUE(DebugPanel::Press("ADS", "Apply"));
  EXPECT_TRUE(AdsProvider::IsInterstitialEnabled);
  EXPECT_TRUE(AdsProvider::IsInterstitialAvailable("int_level_complete"));

  // Auto-reward: stored at once, and rewarded ads then reward without showing.
  ASSERT_TRUE(DebugPanel::Set("ADS", "EnableAutoReward", "true"));
  ASSERT_TRUE(DebugPanel::Press("ADS", "Apply#4"));
  EXPECT_TRUE(AdsProvider::IsInterstitialEnabled);  // the interstitial switch is left alone
  EXPECT_TRUE(Saved().autoRvEnabled.value());
  // The flag is already in the stored preferences without a frame having run or a separate save.
  EXPECT_NE(engine::Prefs::GetString("no_rv_enabled").find("true"), std::string::npos);
  bool rewarded = false;
  // The callback runs within the call, so the result can be checked at once with no frame in
  // between.
  EXPECT_TRUE(AdsProvider::TryShowRewarded("rew_test", [&](bool earned) { rewarded = earned; }));
  EXPECT_TRUE(rewarded);
  EXPECT_TRUE(ads->calls.empty());
}

TEST_F(DebugOptionsTest, TheFpsEntriesCreateCountersAndDestroyTheFirstOne) {
  Boot();
  engine::Debug::ClearCapture();
  // Press returns true because the button exists and ran, even with no counter to remove.
  ASSERT_TRUE(DebugPanel::Press("FPS", "Disable FPS Counter"));  // none yet: nothing happens
  EXPECT_EQ(engine::Debug::Texts(engine::LogType::Error), std::vector<std::string>{});
  // Each press adds another counter instead of reusing the live one, so two presses leave two.
  ASSERT_TRUE(DebugPanel::Press("FPS", "Enable FPS Counter"));
  ASSERT_TRUE(DebugPanel::Press("FPS", "Enable FPS Counter"));
  ASSERT_EQ(FPSCounterMarker::LiveCount(), 2u);
  // The pointer is taken before the button is pressed, as First may return another counter
  // afterwards. It is read again only before the next step, while the object marked as destroyed
  // can still be asked.
  engine::GameObject* first = FPSCounterMarker::First()->gameObject();
  ASSERT_TRUE(DebugPanel::Press("FPS", "Disable FPS Counter"));
  EXPECT_TRUE(first->IsDestroyed());
  // The live count is read after a frame, once the destruction has been carried out.
  world.Step();
  ASSERT_EQ(FPSCounterMarker::LiveCount(), 1u);
  EXPECT_FALSE(FPSCounterMarker::First()->gameObject()->IsDestroyed());
  ASSERT_TRUE(DebugPanel::Press("FPS", "Disable FPS Counter"));
  world.Step();
  EXPECT_EQ(FPSCounterMarker::LiveCount(), 0u);
}

TEST_F(DebugOptionsTest, LoadLevelStoresTheLevelAppliesItsThemeAndLoadsIt) {
  Boot();
  std::vector<std::string> trace;
  // The hook records the level as saved at the moment it is called. "theme for level 3" therefore
  // shows that the level was stored before the theme was chosen, and "load" after it that loading
  // began last.
  DebugTools::ArtSettingsLink::UpdateSetting = [&] {
    trace.push_back("theme for level " + std::to_string(Saved().gameLevelIndex.value()));
  };
  engine::Subscription loads = SceneLoader::OnLevelLoadStart.Subscribe([&] { trace.push_back("load"); });
  ASSERT_TRUE(DebugPanel::Set("Level", "Level Number:", "3"));
  ASSERT_TRUE(DebugPanel::Press("Level", "Load Level"));
  // Loading takes several frames, so the world runs until the loader is idle, for at most 600
  // frames.
  ASSERT_TRUE(world.RunUntil([&] { return !sceneLoader->IsLoading(); }, 600));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "L3-1");
  EXPECT_EQ(trace, (std::vector<std::string>{"theme for level 3", "load"}));
  // The level must also reach the stored preferences, not only the value in memory.
  EXPECT_NE(engine::Prefs::GetString("game_level").find("\"currentValue\":3"), std::string::npos);
  ASSERT_FALSE(engine::bridge::FakeJava::CallsTo("SendEvent").empty());

  // Without an art settings service the level still loads, with a warning.
  DebugTools::ArtSettingsLink::UpdateSetting = nullptr;
  // The field still holds 3, so one step down selects level 2.
  ASSERT_TRUE(DebugPanel::Increment("Level", "Level Number:", -1));
  ASSERT_TRUE(DebugPanel::Press("Level", "Load Level"));
  ASSERT_TRUE(world.RunUntil([&] { return !sceneLoader->IsLoading(); }, 600));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "L2-1");
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "no art settings service"));
}

TEST_F(DebugOptionsTest, AddToInventoryAddsRandomItemsOfTheChosenRarity) {
  Boot();
  // The inventory need not be empty after the boot, so the growth is measured from this size.
  const size_t before = Inventory::GetAllItems().size();
  ASSERT_TRUE(DebugPanel::Set("Inventory", "Inventory Items Rarity:", "Rare"));
  ASSERT_TRUE(DebugPanel::Set("Inventory", "Inventory Items Count:", "3"));
  ASSERT_TRUE(DebugPanel::Press("Inventory", "Add to Inventory"));
  const auto& items = Inventory::GetAllItems();
  ASSERT_EQ(items.size(), before + 3);
  // New items are appended, so those from the old size onward are the three just added; the
  // assertion above guarantees that they exist.
  for (size_t i = before; i < items.size(); ++i) EXPECT_EQ(items[i].rarity, Rarity::Rare);
  // A rarity without a preset adds nothing and says so.
  ASSERT_TRUE(DebugPanel::Set("Inventory", "Inventory Items Rarity:", "None"));
  ASSERT_TRUE(DebugPanel::Press("Inventory", "Add to Inventory"));
  // The count field still says 3, yet nothing is added: the missing preset stops the whole
  // request.
  EXPECT_EQ(Inventory::GetAllItems().size(), before + 3);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "no item preset"));
}

TEST_F(DebugOptionsTest, ChangeSettingMakesTheChosenThemeCurrent) {
  Boot();
  std::vector<DebugTools::ArtSetting> set;
  // The hook writes into a local vector, so it must be cleared before the test ends; clearing it
  // below also sets up the case without a service.
  DebugTools::ArtSettingsLink::SetSetting = [&](DebugTools::ArtSetting s) { set.push_back(s); };
  // The first press uses the field's default, Hills; one step up gives Desert, and Tropic is
  // chosen by name. Each press must hand over the theme shown at that moment.
  ASSERT_TRUE(DebugPanel::Press("Art Settings", "Change Setting"));
  ASSERT_TRUE(DebugPanel::Increment("Art Settings", "Art Setting:", 1));
  ASSERT_TRUE(DebugPanel::Press("Art Settings", "Change Setting"));
  ASSERT_TRUE(DebugPanel::Set("Art Settings", "Art Setting:", "Tropic"));
  ASSERT_TRUE(DebugPanel::Press("Art Settings", "Change Setting"));
  EXPECT_EQ(set, (std::vector<DebugTools::ArtSetting>{DebugTools::ArtSetting::Hills, DebugTools::ArtSetting::Desert,
                                                       DebugTools::ArtSetting::Tropic}));
  DebugTools::ArtSettingsLink::SetSetting = nullptr;
  ASSERT_TRUE(DebugPanel::Press("Art Settings", "Change Setting"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "the theme is not changed"));
}

// Linked as the debug library links it, the entry makes the service's theme current and the
// service announces it.
TEST_F(DebugOptionsTest, ChangeSettingReachesTheArtSettingsService) {
  Boot();
  // Here the real hooks are installed instead of a recording lambda, so the press goes all the way
  // to the service.
  DebugTools::DebugLibrary::LinkArtSettings();
  using Core::EnvironmentSettings::ArtSettingsService;
  // The service has its own theme enum, separate from the one in DebugTools, so the link has to
  // translate between them; Snow must arrive as Snow.
  std::vector<Core::EnvironmentSettings::ArtSetting> announced;
  engine::Subscription changes =
      ArtSettingsService::OnSettingChanged.Subscribe([&](Core::EnvironmentSettings::ArtSetting s) { announced.push_back(s); });
  ASSERT_TRUE(DebugPanel::Set("Art Settings", "Art Setting:", "Snow"));
  ASSERT_TRUE(DebugPanel::Press("Art Settings", "Change Setting"));
  EXPECT_EQ(ArtSettingsService::CurrentSetting(), Core::EnvironmentSettings::ArtSetting::Snow);
  EXPECT_EQ(announced, (std::vector<Core::EnvironmentSettings::ArtSetting>{Core::EnvironmentSettings::ArtSetting::Snow}));
  // Both hooks are static and would otherwise stay linked to the service in the tests that run
  // after this one.
  DebugTools::ArtSettingsLink::UpdateSetting = nullptr;
  DebugTools::ArtSettingsLink::SetSetting = nullptr;
}

TEST_F(DebugOptionsTest, ARunWithThePanelOffChangesNothingThroughIt) {
  // The panel is switched off before the boot, so the options start up in a run where it was never
  // open.
  debug_panel::DebugPanel::SetOpenTriggerEnabled(false);
  Boot();
  auto& resources = Service::Get<ResourcesData>();
  // With the panel off, Press and Set refuse and return false, so a caller can tell this from a
  // button that ran without effect.
  EXPECT_FALSE(DebugPanel::Press("Resource", "Max"));
  EXPECT_FALSE(DebugPanel::Set("Time Scale", "TimeScale:", "10"));
  EXPECT_FALSE(DebugPanel::Press("Time Scale", "Apply"));
  EXPECT_FALSE(DebugPanel::Press("ADS", "Apply"));
  EXPECT_FALSE(DebugPanel::Press("FPS", "Enable FPS Counter"));
  // Each refused entry has its check here: the balance, the time scale, the interstitial switch
  // and the number of counters keep their starting values.
  EXPECT_EQ(resources.GetValue(ConsumableType::SoftCurrency), 0.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(AdsProvider::IsInterstitialEnabled);
  EXPECT_EQ(FPSCounterMarker::LiveCount(), 0u);
}

}  // namespace
