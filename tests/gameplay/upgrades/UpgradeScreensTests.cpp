// The upgrade screens on the shipped templates: the offer screen's select, extra select, apply
// and reroll with their ads, the forced-upgrade button (on the experience bar of a stage in
// play), the rewardable upgrade screen, the no-ad markers and the provider's elements.
#include <gtest/gtest.h>

#include "gameplay/upgrades/ForceUpgradeButton.h"
#include "gameplay/upgrades/LevelUpgradesController.h"
#include "gameplay/upgrades/NoRvMarker.h"
#include "gameplay/upgrades/RewardableUpgradeScreen.h"
#include "gameplay/upgrades/UpgradesScreen.h"
#include "tests/gameplay/upgrades/UpgradesFixture.h"

namespace upgradestest {
namespace {

using Core::Upgrades::AllUpgradesData;

// Clicks through the shipped upgrade screens while a fake ad service records which ad is asked
// for, and the test decides how each ad ends. A click leads to an ad request, closing the ad with
// or without its reward decides whether the step happens, and the outcome shows up in the recorded
// picks, rerolls and level states. Most tests run without a controller, so a pick is only recorded
// and a reroll is answered by the test itself. Boot has to come before the catalogue, the provider
// or a prefab is used.
struct UpgradeScreensTest : UpgradesFixture {
  void SetUp() override {
    UpgradesFixture::SetUp();
    // Each request is stored as one list of ids, so tests can tell one request with two ids from
    // two requests.
    selected = UpgradesUIProvider::UpgradesSelectedRequest.Subscribe(
        [this](const std::vector<std::string>& ids) { picks.push_back(ids); });
    rerolls = UpgradesUIProvider::RefreshUpgradesRequest.Subscribe([this] { ++rerollCount; });
    states = Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe([this](LevelState s) { trace.push_back(s); });
  }

  /// Boots the shipped content and opens an offer of the first three catalogue upgrades.
  UpgradesScreen* OpenOffer(int savedLevel = 1) {
    Boot(nullptr, savedLevel);
    offer = {AllUpgradesData::All()[0], AllUpgradesData::All()[1], AllUpgradesData::All()[2]};
    UpgradesUIProvider::ShowUpgradesScreen(offer);
    // Gives the screen time to finish appearing before a test clicks on it.
    world.RunSeconds(0.5);
    return UpgradesUIProvider::Screen();
  }

  static engine::GameObject* Select(UpgradesScreen* s, int i) { return s->views[i]->selectButton->gameObject(); }
  static engine::GameObject* Extra(UpgradesScreen* s, int i) { return s->views[i]->extraSelectButton->gameObject(); }
  // Reads the first object of the list alone; further entries switched on by a selection are not
  // looked at.
  static bool IsSelected(UpgradesScreen* s, int i) { return s->views[i]->enableOnSelect[0]->activeSelf(); }
  static bool IsLocked(UpgradesScreen* s, int i) { return s->views[i]->enableOnLock[0]->activeSelf(); }

  std::vector<UpgradeData*> offer;
  std::vector<std::vector<std::string>> picks;
  int rerollCount = 0;
  std::vector<LevelState> trace;
  engine::Subscription selected, rerolls, states;
};

TEST_F(UpgradeScreensTest, SelectThenAnExtraCardAfterItsAdThenApplySendsBothIdsInThatOrder) {
  UpgradesScreen* s = OpenOffer();
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s->views[i]->ID(), offer[i]->id);
  EXPECT_EQ(s->views[0]->infoText->text, offer[0]->info);
  EXPECT_FALSE(s->applyButton->gameObject()->activeSelf()) << "no apply before a selection";

  // The middle card is taken first, so the order of ids checked at the end cannot come from the
  // card order by chance.
  EXPECT_EQ(Click(Select(s, 1)), "");
  world.RunSeconds(0.5);
  EXPECT_TRUE(IsSelected(s, 1));
  EXPECT_EQ(s->SelectedView(), s->views[1].Get());
  EXPECT_TRUE(s->applyButton->gameObject()->activeSelf());
  EXPECT_FALSE(Extra(s, 1)->activeSelf());
  for (int i : {0, 2}) {
    EXPECT_TRUE(Extra(s, i)->activeSelf()) << i;
    EXPECT_FALSE(Select(s, i)->activeSelf()) << "a second main card only through its extra option";
  }

  // The extra option of card 3 after its rewarded ad.
  EXPECT_EQ(Click(Extra(s, 2)), "");
  ASSERT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded rew_extra_power_up"}));
  EXPECT_EQ(s->SelectedExtraView(), nullptr) << "nothing before the reward";
  // True closes the ad with its reward. Until this call the click has only asked for the ad.
  ads->CloseRewarded(true);
  world.RunSeconds(0.5);
  EXPECT_EQ(s->SelectedExtraView(), s->views[2].Get());
  EXPECT_TRUE(IsSelected(s, 2));
  EXPECT_FALSE(Extra(s, 2)->activeSelf());
  // With the main and the extra choice both spent, the one card left over is locked, and the
  // reroll button goes as well.
  EXPECT_TRUE(IsLocked(s, 0));
  EXPECT_FALSE(IsLocked(s, 1));
  EXPECT_FALSE(IsLocked(s, 2));
  EXPECT_FALSE(Extra(s, 0)->activeSelf());
  EXPECT_FALSE(s->refreshButton->gameObject()->activeSelf());

  // The tap counter may already hold taps from earlier clicks, so the check is on the difference.
  const size_t tapsBefore = haptics::Haptics::Count(haptics::TapType::Medium);
  EXPECT_EQ(Click(s->applyButton->gameObject()), "");
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), tapsBefore + 1);
  ASSERT_EQ(picks.size(), 1u);
  // The main choice comes first and the extra second. The order matters, since the controller
  // applies ids in the order of the list.
  EXPECT_EQ(picks[0], (std::vector<std::string>{offer[1]->id, offer[2]->id}));
  // A second press during the hide picks nothing more; then the screen is gone.
  s->applyButton->onClick();
  EXPECT_EQ(picks.size(), 1u);
  world.RunSeconds(1.0);
  EXPECT_EQ(UpgradesUIProvider::Screen(), nullptr);
}

TEST_F(UpgradeScreensTest, ARefusedOrUnrewardedExtraAdChangesNothing) {
  UpgradesScreen* s = OpenOffer();
  Click(Select(s, 0));
  world.RunSeconds(0.5);
  Click(Extra(s, 1));
  // False means the ad was closed early: no extra choice is made and the third card is not locked.
  ads->CloseRewarded(false);
  world.RunSeconds(0.5);
  EXPECT_EQ(s->SelectedExtraView(), nullptr);
  EXPECT_TRUE(Extra(s, 1)->activeSelf()) << "the card keeps its extra button";
  EXPECT_FALSE(IsLocked(s, 2));

  // From here on no rewarded ad can be shown. The log is cleared next, so the toast found must
  // come from this click.
  ads->rewardedReady = false;
  engine::Debug::ClearCapture();
  Click(Extra(s, 1));
  EXPECT_TRUE(LogHas("NoRvAvailableWarningUIProvider.Show")) << "the no-rewarded-ad toast is asked for";
  EXPECT_EQ(s->SelectedExtraView(), nullptr);
  // The reroll remains on offer because the extra choice was never used.
  EXPECT_TRUE(s->refreshButton->gameObject()->activeSelf());
}

TEST_F(UpgradeScreensTest, InterstitialsComeOnTheSelectionAndOnApplyAndTheStepWaitsForThem) {
  ads->interstitialReady = true;
  UpgradesScreen* s = OpenOffer(3);  // interstitials from level 3
  Click(Select(s, 0));
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial int_power_up_first_selection"}));
  // The click alone selects nothing; the selection is made when the interstitial closes.
  EXPECT_EQ(s->SelectedView(), nullptr);
  ads->CloseInterstitial();
  EXPECT_EQ(s->SelectedView(), s->views[0].Get());
  world.RunSeconds(0.5);

  Click(s->applyButton->gameObject());
  EXPECT_EQ(ads->calls.back(), "ShowInterstitial int_power_up_selected");
  EXPECT_TRUE(picks.empty());
  // A second press while the first is still waiting must not queue another pick: after the ad
  // closes there is exactly one request.
  s->applyButton->onClick();  // pressed again while the ad shows
  ads->CloseInterstitial();
  EXPECT_EQ(picks, (std::vector<std::vector<std::string>>{{offer[0]->id}}));
}

TEST_F(UpgradeScreensTest, ApplyWithoutASelectionDoesNothing) {
  UpgradesScreen* s = OpenOffer();
  // The apply button is switched off before a selection, so its handler is called directly to
  // reach the screen's own check.
  s->applyButton->onClick();
  EXPECT_TRUE(picks.empty());
  EXPECT_TRUE(LogHas("apply without a selected upgrade"));
  EXPECT_EQ(UpgradesUIProvider::Screen(), s);
}

TEST_F(UpgradeScreensTest, ARerollAfterItsAdRedrawsTheCardsAndApplyTakesWhatTheSelectedCardShowsNow) {
  UpgradesScreen* s = OpenOffer();
  Click(Select(s, 1));
  world.RunSeconds(0.5);
  Click(s->refreshButton->gameObject());
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded rew_reroll_power_up"}));
  // The reroll is requested on the reward and not on the click, so a refused ad costs the player
  // nothing and changes nothing.
  EXPECT_EQ(rerollCount, 0);
  ads->CloseRewarded(true);
  EXPECT_EQ(rerollCount, 1);

  // The controller's answer: a new offer on the open screen.
  std::vector<UpgradeData*> fresh = {AllUpgradesData::All()[3], AllUpgradesData::All()[4], AllUpgradesData::All()[5]};
  UpgradesUIProvider::RefreshUpgrades(fresh);
  world.RunSeconds(0.5);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s->views[i]->ID(), fresh[i]->id);
    // The cards look unselected after the reroll, but the screen still remembers that card 1 was
    // chosen.
    EXPECT_FALSE(IsSelected(s, i)) << i;
    EXPECT_FALSE(Extra(s, i)->activeSelf()) << i;
  }
  Click(s->applyButton->gameObject());
  // The id is read from the card when apply is pressed: the old offer[1] was selected, and
  // fresh[1] is sent.
  EXPECT_EQ(picks, (std::vector<std::vector<std::string>>{{fresh[1]->id}}));
}

TEST_F(UpgradeScreensTest, AShortOfferSwitchesItsEmptyCardsOffAndASecondOfferIsDropped) {
  Boot();
  std::vector<UpgradeData*> two = {AllUpgradesData::All()[0], AllUpgradesData::All()[1]};
  UpgradesUIProvider::ShowUpgradesScreen(two);
  UpgradesScreen* s = UpgradesUIProvider::Screen();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->views[1]->gameObject()->activeSelf());
  // The third card has no upgrade to show and is switched off instead of staying empty.
  EXPECT_FALSE(s->views[2]->gameObject()->activeSelf());
  // An offer made while a screen is open is ignored: the cards keep the first offer and the layer
  // still holds a single screen.
  UpgradesUIProvider::ShowUpgradesScreen({AllUpgradesData::All()[5]});
  EXPECT_EQ(UpgradesUIProvider::Screen(), s);
  EXPECT_EQ(s->views[0]->ID(), two[0]->id);
  EXPECT_EQ(LayerChildren(provider->generalOrder), (std::vector<std::string>{s->gameObject()->name}));
}

TEST_F(UpgradeScreensTest, TheForcedUpgradeOpensAnOfferForItsAdAndHidesAfterTheRemoteCount) {
  struct Case {
    int maxCount;
    std::vector<bool> shownAfterUse;
  } cases[] = {{1, {false}}, {2, {true, false}}};
  Boot();
  // Critical chance is capped: its upgrade never reaches the forced offer.
  PlayerStat(StatType::CriticalChance, 1, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxCount);
    // Set before the button is created, so each button lives wholly under its own case's limit.
    adsProvider->remoteData.forcePowerUpMaxCountOnLevel = c.maxCount;
    ForceUpgradeButton* button =
        engine::Instantiate(Prefab("prefabs/ui/upgrades/ForceUpgradeButton"), container->transform())->GetComponent<ForceUpgradeButton>();
    ASSERT_NE(button, nullptr);
    world.Step();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    for (size_t use = 0; use < c.shownAfterUse.size(); ++use) {
      trace.clear();
      ads->calls.clear();
      // The first three numbers draw the offer and the fourth draws the replacement for the capped
      // upgrade.
      engine::Random::ScriptInts({3, 0, 0, 2});
      EXPECT_EQ(Click(button->button->gameObject()), "");
      EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded rew_force_power_up"}));
      EXPECT_TRUE(trace.empty());
      ads->CloseRewarded(true);
      EXPECT_EQ(trace, (std::vector<LevelState>{LevelState::UpgradesStarted}));
      // No time passes between the reward and this line, unlike the ladder's offer, which waits a
      // second after its state.
      UpgradesScreen* s = UpgradesUIProvider::Screen();
      ASSERT_NE(s, nullptr) << "shown at once";
      // Drawn: critical chance, damage, attack speed; critical chance is capped and its place goes
      // to a catalogue draw that does not touch it (piercing).
      std::vector<std::string> ids;
      for (int i = 0; i < 3; ++i) ids.push_back(s->views[i]->ID());
      // The capped upgrade is taken out, the other two move up, and the replacement is added at
      // the end.
      EXPECT_EQ(ids, (std::vector<std::string>{"upgrade_damage", "upgrade_attack_speed", "upgrade_piercing"}));
      EXPECT_EQ(button->UsageCount(), static_cast<int>(use) + 1);
      EXPECT_EQ(button->gameObject()->activeSelf(), c.shownAfterUse[use]);
      // The screen must be gone before the next use, because an offer made while one is open is
      // dropped.
      UpgradesUIProvider::HideUpgradesScreen();
      world.RunSeconds(1.0);
    }
    engine::Destroy(button->gameObject());
    world.Step();
  }
}

TEST_F(UpgradeScreensTest, TheForcedUpgradeNeverShowsWhenTheRulesSwitchItOffAndAnUnrewardedAdOpensNothing) {
  Boot();
  // Switched off before the prefab is created, so the button must be hidden by the first step.
  adsProvider->remoteData.isForcePowerUpEnabled = false;
  engine::GameObject* off = engine::Instantiate(Prefab("prefabs/ui/upgrades/ForceUpgradeButton"), container->transform());
  world.Step();
  EXPECT_FALSE(off->activeSelf());

  adsProvider->remoteData.isForcePowerUpEnabled = true;
  ForceUpgradeButton* on =
      engine::Instantiate(Prefab("prefabs/ui/upgrades/ForceUpgradeButton"), container->transform())->GetComponent<ForceUpgradeButton>();
  world.Step();
  Click(on->button->gameObject());
  // An ad without its reward does not count as a use, so the button stays and can be tried again.
  ads->CloseRewarded(false);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(UpgradesUIProvider::Screen(), nullptr);
  EXPECT_EQ(on->UsageCount(), 0);
  EXPECT_TRUE(on->gameObject()->activeSelf());
}

TEST_F(UpgradeScreensTest, TheRewardableScreenAppliesOnceOnCloseAndTwiceForItsAd) {
  Boot();
  UpgradeData* upgrade = AllUpgradesData::All()[0];
  int hideRequests = 0;
  engine::Subscription hide = RewardableUpgradeScreen::OnHideRequest.Subscribe([&](RewardableUpgradeScreen&) { ++hideRequests; });
  // Builds, registers and shows a new screen for each part of the test, because a screen that has
  // granted its upgrade grants nothing more.
  auto open = [&] {
    auto* s = engine::Instantiate(Prefab("prefabs/ui/upgrades/RewardableUpgradeScreen"))
                  ->GetComponent<RewardableUpgradeScreen>();
    Infrastructure::UI::UIContainer::RegisterUI(3, s);
    s->Show(upgrade);
    world.RunSeconds(0.5);
    return s;
  };

  RewardableUpgradeScreen* closeScreen = open();
  EXPECT_EQ(closeScreen->upgradeView->ID(), upgrade->id);
  EXPECT_EQ(closeScreen->upgradeView->infoText->text, upgrade->info);
  EXPECT_EQ(Click(closeScreen->closeButton->gameObject()), "");
  // The direct call reaches the handler again while the screen still exists; the picks below must
  // hold one request.
  closeScreen->closeButton->onClick();  // a second press grants nothing
  EXPECT_EQ(picks, (std::vector<std::vector<std::string>>{{upgrade->id}}));
  EXPECT_EQ(hideRequests, 1);

  // The obstacle's provider hides and destroys the screen.
  closeScreen->Hide([&] { engine::Destroy(closeScreen->gameObject()); });
  world.RunSeconds(0.5);
  picks.clear();
  RewardableUpgradeScreen* adScreen = open();
  EXPECT_EQ(Click(adScreen->adsButton->gameObject()), "");
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded rew_rewardable_obstacle"}));
  // Closing the ad early neither grants nor asks to hide, so the same button can start a second
  // ad.
  ads->CloseRewarded(false);
  EXPECT_TRUE(picks.empty()) << "no reward, the screen stays";
  EXPECT_EQ(hideRequests, 1);
  Click(adScreen->adsButton->gameObject());
  ads->CloseRewarded(true);
  // One request carries the id twice. Two requests would end two picks and move a ladder by two
  // rungs.
  EXPECT_EQ(picks, (std::vector<std::vector<std::string>>{{upgrade->id, upgrade->id}}));
  EXPECT_EQ(hideRequests, 2);
  // After the doubled reward the close button must not add a third grant.
  adScreen->closeButton->onClick();
  EXPECT_EQ(picks.size(), 1u);
}

TEST_F(UpgradeScreensTest, TheObstacleRewardThroughItsAdAppliesTwiceAndMovesTheLadderOneRung) {
  Boot();
  UpgradeData* upgrade = Core::Upgrades::AllUpgradesData::GetData("upgrade_damage");
  ASSERT_NE(upgrade, nullptr);
  Stat* damage = PlayerStat(StatType::AttackDamage, 10);
  // The rungs are left empty, because a pick is looked up by id in the catalogue and needs nothing
  // from the rung.
  std::vector<LevelUpgradesData> ladder(2);
  LevelUpgradesController* c =
      engine::GameObject::Create("LevelUpgradesController")->AddComponent<LevelUpgradesController>();
  c->Initialize(ladder, player);
  auto* s = engine::Instantiate(Prefab("prefabs/ui/upgrades/RewardableUpgradeScreen"))
                ->GetComponent<RewardableUpgradeScreen>();
  Infrastructure::UI::UIContainer::RegisterUI(3, s);
  s->Show(upgrade);
  world.RunSeconds(0.5);
  EXPECT_EQ(Click(s->adsButton->gameObject()), "");
  ads->CloseRewarded(true);
  // Both applications count, 10 to 20, yet the index moves by one because they came in a single
  // request.
  EXPECT_FLOAT_EQ(damage->Value(), 20.0f);
  EXPECT_EQ(c->CurrentUpgradeIndex(), 1);
  EXPECT_EQ(service->currentUpgrades, (std::vector<UpgradeData*>{upgrade, upgrade}));
}

TEST_F(UpgradeScreensTest, WithTheAutoRewardFlagTheMarkersShowAndRewardedButtonsGrantAtOnce) {
  Boot();
  // Set before the offer is shown, so the markers find the flag when their buttons appear.
  persistent->general->autoRvEnabled.SetValue(true);
  offer = {AllUpgradesData::All()[0], AllUpgradesData::All()[1], AllUpgradesData::All()[2]};
  UpgradesUIProvider::ShowUpgradesScreen(offer);
  world.RunSeconds(0.5);
  UpgradesScreen* s = UpgradesUIProvider::Screen();
  NoRvMarker* refreshMarker = s->refreshButton->gameObject()->GetComponent<NoRvMarker>();
  ASSERT_NE(refreshMarker, nullptr);
  EXPECT_TRUE(refreshMarker->marker->activeSelf());

  Click(Select(s, 0));
  world.RunSeconds(0.5);
  // Looked up after a selection, since the extra buttons are switched on only then.
  NoRvMarker* extraMarker = Extra(s, 1)->GetComponent<NoRvMarker>();
  ASSERT_NE(extraMarker, nullptr);
  EXPECT_TRUE(extraMarker->marker->activeSelf()) << "a marker shown as its button appears";
  Click(Extra(s, 1));
  // No CloseRewarded is needed: the reward is given within the click, and the ad service is never
  // called.
  EXPECT_EQ(s->SelectedExtraView(), s->views[1].Get()) << "granted without an ad";
  EXPECT_TRUE(ads->calls.empty());

  // Without the flag the markers stay off.
  persistent->general->autoRvEnabled.SetValue(false);
  ForceUpgradeButton* button =
      engine::Instantiate(Prefab("prefabs/ui/upgrades/ForceUpgradeButton"), container->transform())->GetComponent<ForceUpgradeButton>();
  NoRvMarker* forceMarker = button->button->gameObject()->GetComponent<NoRvMarker>();
  ASSERT_NE(forceMarker, nullptr);
  EXPECT_FALSE(forceMarker->marker->activeSelf());
}

TEST_F(UpgradeScreensTest, TheProviderAwokenAgainAnswersOnceAndTheBarKeepsItsValueAcrossAHide) {
  Boot();
  // Awakes the provider a second time on purpose. If it kept its earlier subscriptions as well,
  // the request below would be answered twice.
  provider->ManualAwake();  // the next stage scene's queue
  int answers = 0;
  // Adds 1 for a Success answer and 0 for another result, so the total counts grants and not mere
  // calls.
  UpgradesUIProvider::SelectExtraUpgradeRequest([&](UICallback r) { answers += r == UICallback::Success; });
  EXPECT_EQ(answers, 1);

  UpgradesUIProvider::ShowProgressBar();
  // Asking again while the bar is shown must not put a second one on the layer.
  UpgradesUIProvider::ShowProgressBar();
  EXPECT_EQ(LayerChildren(provider->progressBarOrder).size(), 1u);
  UpgradesUIProvider::UpdateProgressBarImmediately(0.4f);
  EXPECT_FLOAT_EQ(UpgradesUIProvider::ProgressBar()->FillAmount(), 0.4f);
  // The bar's callback runs when its fill ends; a newer fill replaces it and drops its callback.
  int first = 0, second = 0;
  UpgradesUIProvider::UpdateProgressBar(0.6f, [&] { ++first; });
  // Lets the first fill get under way, so the next call replaces a running animation.
  world.Step();
  UpgradesUIProvider::UpdateProgressBar(0.9f, [&] { ++second; });
  world.RunSeconds(1.0);
  // Callbacks of replaced fills must not run: the controller starts a pick when a fill ends, so a
  // stale one could start it too early.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(UpgradesUIProvider::ProgressBar()->FillAmount(), 0.9f, 1e-5f);

  UpgradesUIProvider::HideProgressBar();
  world.RunSeconds(1.0);
  EXPECT_EQ(UpgradesUIProvider::ProgressBar(), nullptr);
  int dropped = 0;
  // Without a bar the callback is dropped and not kept for later, in line with experience that
  // starts no pick while the bar is missing.
  UpgradesUIProvider::UpdateProgressBar(1.0f, [&] { ++dropped; });
  world.RunSeconds(1.0);
  EXPECT_EQ(dropped, 0) << "no bar, no callback";
  // Shown again (a revive): the bar starts from the experience the stage has.
  UpgradesUIProvider::UpdateProgressBarImmediately(0.3f);
  UpgradesUIProvider::ShowProgressBar();
  EXPECT_FLOAT_EQ(UpgradesUIProvider::ProgressBar()->FillAmount(), 0.3f);
}

TEST_F(UpgradeScreensTest, TheProgressBarOfAStageInPlayCarriesTheForcedUpgradeButton) {
  Boot();
  UpgradesUIProvider::ShowProgressBar();
  world.RunSeconds(0.5);
  ASSERT_NE(UpgradesUIProvider::ProgressBar(), nullptr);
  // Searched below the bar, so the test fails if the shipped bar template loses the button.
  ForceUpgradeButton* button = UpgradesUIProvider::ProgressBar()->GetComponentInChildren<ForceUpgradeButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->gameObject()->activeInHierarchy());
  // Cleared so that the comparison below sees this click's ad alone.
  ads->calls.clear();
  EXPECT_EQ(Click(button->button->gameObject()), "");
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded rew_force_power_up"}));
  ads->CloseRewarded(true);
  EXPECT_EQ(trace, (std::vector<LevelState>{LevelState::UpgradesStarted}));
  EXPECT_NE(UpgradesUIProvider::Screen(), nullptr);
  EXPECT_EQ(button->UsageCount(), 1);
}

TEST_F(UpgradeScreensTest, TheForcedUpgradeTableKeepsTheFirstEntryOfALevelTypeListedTwice) {
  Boot();
  engine::GameObject* g = engine::GameObject::Create("Forced", container->transform());
  // Switched off before the component is added, so Awake waits until the table's entries are
  // filled in.
  g->SetActive(false);
  auto* button = g->AddComponent<ForceUpgradeButton>();
  const std::vector<UpgradeData*>& all = AllUpgradesData::All();
  ASSERT_GE(all.size(), 3u);
  // The repeated Radial entry holds a different upgrade, so overwriting or merging would show: the
  // first list of two has to survive unchanged.
  button->upgradesData = {{LevelType::Radial, {all[0], all[1]}}, {LevelType::Linear, {all[2]}},
                          {LevelType::Radial, {all[2]}}};
  engine::Debug::ClearCapture();
  g->SetActive(true);  // Awake builds the table
  const auto& table = button->UpgradesDataByLevelType();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at(LevelType::Radial).upgradesData, (std::vector<UpgradeData*>{all[0], all[1]}));
  EXPECT_EQ(table.at(LevelType::Linear).upgradesData, (std::vector<UpgradeData*>{all[2]}));
  // One repeated entry gives one error, and the message names the level type by its number.
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 1u);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "lists level type 1 twice"));
}

}  // namespace
}  // namespace upgradestest
