// The main menu on the shipped templates: the tab bar and the battle tab shown together, Play,
// tab switching and the tab order in the menu's layer, locked tabs, the talents tab and pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/IMenuUIProvider.h"
#include "core/ui/ITalentsTab.h"
#include "core/ui/ITalentsUnlockScreen.h"
#include "core/helpers/SavableTimer.h"
#include "core/saves/SaveLoadSystem.h"
#include "core/services/Service.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/shop/ShopService.h"
#include "meta/talents/TalentService.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/TimeSpan.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "screens/menu/MenuUIProvider.h"
#include "screens/settings/SettingsUIProvider.h"
#include "studio/crosspromo/HalvoraCrossPromoWindowed.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using Core::MainMenu::IMenuUIProvider;
using Core::MainMenu::MenuTab;
using Core::MainMenu::MenuTabButton;
using Core::MainMenu::MenuUIProvider;

const std::string Layer = "UIContainer/--- 5 ---/";
const std::string Buttons = Layer + "MainMenu/Content/Buttons/";
const std::string Play = Layer + "BattleTab/Content/PlayButton";

/// A talents tab that shows and hides at once.
class TestTalentsTab : public MenuTab, public Core::MainMenu::ITalentsTab {
 public:
  static constexpr std::string_view TypeName = "TestTalentsTab";
  static inline std::vector<std::string> log;

  void ShowTab() override { IMenuUIProvider::ShowTalentsTab(); }
  void HideTab() override { IMenuUIProvider::HideTalentsTab(); }
  void Initialize() override { log.push_back("initialize"); }
  void Show() override {
    IMenuUIProvider::SetCurrentTab(this);
    gameObject()->SetActive(true);
    log.push_back("show");
  }
  void Hide(std::function<void()> callback) override {
    gameObject()->SetActive(false);
    log.push_back("hide");
    if (callback) callback();
  }
  engine::RectTransform* RectTransform() const override { return dynamic_cast<engine::RectTransform*>(transform()); }
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  Core::UI::Foundation::UIConfig config;
};

/// A talents pop-up whose hide ends when the test says so.
class TestUnlockScreen : public engine::Behaviour, public Core::MainMenu::ITalentsUnlockScreen {
 public:
  static inline std::function<void()> pendingHide;
  void Show() override { gameObject()->SetActive(true); }
  void Hide(std::function<void()> callback) override { pendingHide = std::move(callback); }
  engine::RectTransform* RectTransform() const override { return dynamic_cast<engine::RectTransform*>(transform()); }
  const Core::UI::Foundation::UIConfig& Config() const override { return config; }
  Core::UI::Foundation::UIConfig config;
};

class Menu : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    TestTalentsTab::log.clear();
  }
  void TearDown() override {
    // The provider is the shipped asset, shared by the process: it forgets this test's templates.
    if (provider) provider->talentsTabPrefab = provider->talentsUnlockPrefab = nullptr;
    ScreensFixture::TearDown();
  }

  /// Boots at `level`, sets the menu up as a level scene does and shows it; the show has ended
  /// when this returns.
  void ShowMenu(int level = 1) {
    Boot(level);
    provider = Asset<MenuUIProvider>("data/ui/MenuUIProvider");
    provider->ManualAwake();
    MenuUIProvider::Show();
    RunFor(0.5);
  }

  void UseTestTalentsTab() {
    talentsTemplate = engine::GameObject::CreateTemplate("TalentsTab");
    talentsTemplate->AddComponent<engine::RectTransform>();
    talentsTemplate->AddComponent<TestTalentsTab>();
    provider->talentsTabPrefab = talentsTemplate.get();
  }

  static std::string LockedText(const std::string& button) {
    engine::GameObject* go = engine::GameObject::Find(Buttons + button);
    auto* text = go ? go->FindChild("Locked/LockedText")->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }

  MenuUIProvider* provider = nullptr;
  std::unique_ptr<engine::GameObject> talentsTemplate;
};

TEST_F(Menu, ShowingTwiceMakesOneBarAndOneBattleTabAndSignalsOnce) {
  Boot();
  provider = Asset<MenuUIProvider>("data/ui/MenuUIProvider");
  provider->ManualAwake();
  int shown = 0;
  engine::Subscription s = IMenuUIProvider::OnMenuShow.Subscribe([&] { ++shown; });
  MenuUIProvider::Show();
  MenuUIProvider::Show();
  RunFor(0.5);
  MenuUIProvider::Show();

  EXPECT_EQ(shown, 1);
  EXPECT_EQ(LayerChildren(5), (std::vector<std::string>{"BattleTab", "MainMenu"}));  // the bar above its tab
  EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "HideBanner"), 1);
  ASSERT_NE(MenuUIProvider::battleTab.Get(), nullptr);
  EXPECT_EQ(IMenuUIProvider::CurrentTab(), MenuUIProvider::battleTab.Get());
  EXPECT_EQ(MenuUIProvider::BattleButton(), MenuUIProvider::mainMenu->selectedButton.Get());
  EXPECT_EQ(MenuUIProvider::PlayButton(), MenuUIProvider::battleTab->PlayButton());
  EXPECT_EQ(container->registeredUI.size(), 2u);
}

TEST_F(Menu, PlayHidesTheMenuThenSignalsAndTheBannerComesBackWhenTheBarIsGone) {
  ShowMenu();
  std::vector<std::string> trace;
  engine::Button* button = MenuUIProvider::PlayButton()->button.Get();
  engine::Subscription played = IMenuUIProvider::PlayButtonClicked.Subscribe([&] {
    trace.push_back(std::string("PlayButtonClicked") + (button->interactable ? " interactable" : "") +
                    (MenuUIProvider::battleTab ? " battle tab" : "") + (IMenuUIProvider::CurrentTab() ? " tab" : "") +
                    (MenuUIProvider::mainMenu ? " bar" : "") + " taps " + std::to_string(Taps()));
  });
  engine::Subscription own = MenuUIProvider::PlayButton()->OnClicked.Subscribe(
      [&] { trace.push_back("OnClicked taps " + std::to_string(Taps())); });
  ads->calls.clear();

  ASSERT_EQ(Click(Play), "");
  // Non-interactable, bar hiding (still there), battle tab gone at once, the level's signal, the
  // button's own event, then the tap.
  EXPECT_EQ(trace, (std::vector<std::string>{"PlayButtonClicked bar taps 0", "OnClicked taps 0"}));
  EXPECT_EQ(Taps(), 1u);
  EXPECT_EQ(MenuUIProvider::battleTab.Get(), nullptr);
  EXPECT_EQ(IMenuUIProvider::CurrentTab(), nullptr);
  EXPECT_TRUE(ads->calls.empty());
  ASSERT_NE(MenuUIProvider::mainMenu.Get(), nullptr);

  RunFor(0.05);
  EXPECT_NE(MenuUIProvider::mainMenu.Get(), nullptr);  // the bar's hide is still running
  EXPECT_TRUE(ads->calls.empty());
  RunFor(0.5);
  EXPECT_EQ(MenuUIProvider::mainMenu.Get(), nullptr);
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowBanner"}));
  EXPECT_TRUE(container->registeredUI.empty());
  EXPECT_TRUE(LayerChildren(5).empty());

  // The next level scene shows a new menu.
  provider->ManualAwake();
  MenuUIProvider::Show();
  RunFor(0.5);
  EXPECT_EQ(LayerChildren(5), (std::vector<std::string>{"BattleTab", "MainMenu"}));
  EXPECT_TRUE(MenuUIProvider::PlayButton()->button->interactable);
}

// Asked to hide again while its hide runs (the tutorial and Play both hide the menu), the bar
// still ends once: one banner, one unregistration, and a show in that window makes nothing.
TEST_F(Menu, HidingTheBarAgainWhileItHidesEndsItOnce) {
  ShowMenu();
  engine::Ref<engine::GameObject> bar = MenuUIProvider::mainMenu->gameObject();
  engine::GameObject* content = MenuUIProvider::mainMenu->content->gameObject();
  int shown = 0;
  engine::Subscription s = IMenuUIProvider::OnMenuShow.Subscribe([&] { ++shown; });
  ads->calls.clear();
  MenuUIProvider::Hide();
  EXPECT_TRUE(content->activeSelf()) << "the hide plays its animation";
  RunFor(0.05);
  MenuUIProvider::Hide();
  MenuUIProvider::Show();
  EXPECT_EQ(shown, 0);
  RunFor(1.0);
  EXPECT_FALSE(bar);
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowBanner"}));
  EXPECT_EQ(container->registeredUI.size(), 1u);  // the battle tab is left as it was
  EXPECT_EQ(LayerChildren(5), (std::vector<std::string>{"BattleTab"}));
  MenuUIProvider::Hide();  // no bar: nothing
  EXPECT_EQ(ads->calls.size(), 1u);
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u);
}

TEST_F(Menu, TheBattleTabHoldsTheCrossPromotionTileWhichStaysHiddenWhileThePromotionIsOff) {
  ShowMenu();
  engine::GameObject* tile = engine::GameObject::Find(Layer + "BattleTab/Content/HalvoraCrossPromoWindowed");
  ASSERT_NE(tile, nullptr);
  auto* windowed = tile->GetComponent<Wexlor::HalvoraExternals::CrossPromo::HalvoraCrossPromoWindowed>();
  ASSERT_NE(windowed, nullptr);
  EXPECT_FALSE(windowed->IsContentShown());  // the shipped configuration leaves the promotion off
  EXPECT_EQ(Click(Play), "");                 // and the tile does not cover the Play button
}

TEST_F(Menu, ALockedTabShowsItsLevelAndDoesNothingWhenClicked) {
  ShowMenu(1);
  EXPECT_EQ(LockedText("TalentsButton"), "Level 2");
  EXPECT_EQ(LockedText("InventoryButton"), "Level 3");
  EXPECT_EQ(LockedText("ShopButton"), "Level 4");
  EXPECT_TRUE(MenuUIProvider::TalentsButton()->IsLocked());
  EXPECT_TRUE(MenuUIProvider::TalentsButton()->enableOnLock[0]->activeSelf());

  engine::GameObject* battle = MenuUIProvider::battleTab->gameObject();
  int talentsShown = 0;
  engine::Subscription s = IMenuUIProvider::TalentsTabShow.Subscribe([&] { ++talentsShown; });
  for (const char* tab : {"TalentsButton", "InventoryButton", "ShopButton"}) {
    EXPECT_EQ(Click(Buttons + tab), "") << tab;  // the click reaches the button ...
    RunFor(0.1);
  }
  // ... which does nothing: the battle tab stays, selected, and no tap plays.
  EXPECT_EQ(MenuUIProvider::battleTab->gameObject(), battle);
  EXPECT_EQ(IMenuUIProvider::CurrentTab(), MenuUIProvider::battleTab.Get());
  EXPECT_EQ(MenuUIProvider::mainMenu->selectedButton.Get(), MenuUIProvider::BattleButton());
  EXPECT_EQ(talentsShown, 0);
  EXPECT_EQ(Taps(), 0u);
  EXPECT_EQ(Click(Play), "");  // Play is still there
}

TEST_F(Menu, TabsAlreadyOpenAreUnlockedOnTheFirstFrameAndNeverShowTheirLevel) {
  ShowMenu(5);
  for (const char* tab : {"TalentsButton", "InventoryButton", "ShopButton"}) {
    auto* button = engine::GameObject::Find(Buttons + tab)->GetComponent<MenuTabButton>();
    EXPECT_FALSE(button->IsLocked()) << tab;
    EXPECT_FALSE(button->enableOnLock[0]->activeSelf()) << tab;  // the locked look is hidden
    EXPECT_EQ(LockedText(tab), "Level") << tab;                   // and its text as authored
  }
}

TEST_F(Menu, ATabThatOpensDuringTheRunUnlocksAndKeepsItsLevelText) {
  ShowMenu(1);
  Saved().gameLevelIndex.SetValue(2);  // the talents open: after level 1
  MenuTabButton* talents = MenuUIProvider::TalentsButton();
  EXPECT_FALSE(talents->IsLocked());
  EXPECT_TRUE(MenuUIProvider::InventoryButton()->IsLocked());
  EXPECT_EQ(talents->enableOnLock[0]->FindChild("LockedText")->GetComponent<engine::Text>()->text, "Level 2");
}

TEST_F(Menu, SwitchingTabsRemakesTheBattleTabKeepsTheTalentsTabAndKeepsTabsUnderTheBar) {
  Boot(2);
  provider = Asset<MenuUIProvider>("data/ui/MenuUIProvider");
  UseTestTalentsTab();
  provider->ManualAwake();  // the talents are open: the tab is made now, before any menu
  ASSERT_NE(MenuUIProvider::TalentsTab(), nullptr);
  EXPECT_EQ(TestTalentsTab::log, (std::vector<std::string>{"initialize"}));
  MenuUIProvider::Show();
  RunFor(0.5);
  EXPECT_EQ(LayerChildren(5), (std::vector<std::string>{"TalentsTab", "BattleTab", "MainMenu"}));

  std::vector<std::string> signals;
  engine::SubscriptionSet subs;
  subs += IMenuUIProvider::TalentsTabShow.Subscribe([&] { signals.push_back("show"); });
  subs += IMenuUIProvider::TalentsTabHide.Subscribe([&] { signals.push_back("hide"); });
  MenuTab* talents = MenuUIProvider::TalentsTab();
  const uint64_t firstBattle = MenuUIProvider::battleTab->GetInstanceID();

  ASSERT_EQ(Click(Buttons + "TalentsButton"), "");
  EXPECT_EQ(MenuUIProvider::battleTab.Get(), nullptr);  // destroyed when it left the screen
  EXPECT_EQ(IMenuUIProvider::CurrentTab(), talents);
  RunFor(0.5);
  ASSERT_EQ(Click(Buttons + "BattleButton"), "");
  RunFor(0.5);
  EXPECT_EQ(signals, (std::vector<std::string>{"show", "hide"}));
  ASSERT_NE(MenuUIProvider::battleTab.Get(), nullptr);
  EXPECT_NE(MenuUIProvider::battleTab->GetInstanceID(), firstBattle);
  EXPECT_EQ(IMenuUIProvider::CurrentTab(), MenuUIProvider::battleTab.Get());
  // The new battle tab went under the bar, as the first one did.
  EXPECT_EQ(LayerChildren(5), (std::vector<std::string>{"TalentsTab", "BattleTab", "MainMenu"}));

  ASSERT_EQ(Click(Buttons + "TalentsButton"), "");
  EXPECT_EQ(MenuUIProvider::TalentsTab(), talents);  // the same talents tab, shown again
  EXPECT_EQ(TestTalentsTab::log, (std::vector<std::string>{"initialize", "show", "hide", "show"}));
  EXPECT_EQ(Taps(), 3u);
}

TEST_F(Menu, ATalentsTabMadeWhileTheBarIsUpGoesUnderIt) {
  ShowMenu(1);
  UseTestTalentsTab();
  Saved().gameLevelIndex.SetValue(2);  // the talents service asks for the tab now
  EXPECT_EQ(LayerChildren(5), (std::vector<std::string>{"BattleTab", "TalentsTab", "MainMenu"}));
}

TEST_F(Menu, ShowingTheTalentsTabBeforeItIsMadeDoesNothingAndSwitchingToItLeavesNoTab) {
  ShowMenu(2);  // open, but the shipped menu has no talents tab template yet
  EXPECT_EQ(MenuUIProvider::TalentsTab(), nullptr);
  int signals = 0;
  engine::SubscriptionSet subs;
  subs += IMenuUIProvider::TalentsTabShow.Subscribe([&] { ++signals; });
  subs += IMenuUIProvider::TalentsTabHide.Subscribe([&] { ++signals; });
  MenuUIProvider::ShowTalentsTab();
  MenuUIProvider::HideTalentsTab();
  EXPECT_EQ(signals, 0);
  ASSERT_EQ(Click(Buttons + "TalentsButton"), "");
  EXPECT_EQ(IMenuUIProvider::CurrentTab(), nullptr);
  EXPECT_EQ(MenuUIProvider::battleTab.Get(), nullptr);
  ASSERT_EQ(Click(Buttons + "BattleButton"), "");  // the player gets Play back
  EXPECT_NE(MenuUIProvider::PlayButton(), nullptr);
}

TEST_F(Menu, TheTabsWhoseScreensAreNotInTheGameSwitchNothing) {
  ShowMenu(5);
  engine::GameObject* battle = MenuUIProvider::battleTab->gameObject();
  for (const char* tab : {"InventoryButton", "ShopButton"}) {
    ASSERT_EQ(Click(Buttons + tab), "") << tab;
    RunFor(0.3);
    EXPECT_EQ(MenuUIProvider::battleTab->gameObject(), battle) << tab;
  }
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "is not part of this game yet"));
}

TEST_F(Menu, TheTalentsPopUpSignalsOnlyWhenItsHideHasEndedAndItIsGone) {
  ShowMenu(1);
  auto unlockTemplate = engine::GameObject::CreateTemplate("TalentsUnlock");
  unlockTemplate->AddComponent<engine::RectTransform>();
  unlockTemplate->AddComponent<TestUnlockScreen>();
  provider->talentsUnlockPrefab = unlockTemplate.get();
  int unlocked = 0;
  engine::Subscription s = IMenuUIProvider::TalentsUnlocked.Subscribe([&] { ++unlocked; });

  MenuUIProvider::ShowTalentsUnlock();
  MenuUIProvider::ShowTalentsUnlock();
  EXPECT_EQ(LayerChildren(5), (std::vector<std::string>{"BattleTab", "MainMenu", "TalentsUnlock"}));
  engine::Ref<engine::Behaviour> popup = MenuUIProvider::talentsUnlock.Get();
  MenuUIProvider::HideTalentsUnlock();
  EXPECT_EQ(unlocked, 0);
  EXPECT_TRUE(bool(popup));
  ASSERT_TRUE(TestUnlockScreen::pendingHide);
  TestUnlockScreen::pendingHide();
  EXPECT_EQ(unlocked, 1);
  EXPECT_FALSE(bool(popup));
  EXPECT_EQ(MenuUIProvider::talentsUnlock.Get(), nullptr);
  EXPECT_EQ(container->registeredUI.size(), 2u);
}

TEST_F(Menu, TheShopMarkIsLitWhenAFreeLootboxIsReadyAndTheTalentsMarkWhenATalentIsAffordable) {
  ShowMenu(5);
  engine::GameObject* shopMark = engine::GameObject::Find(Buttons + "ShopButton")->FindChild("Indicator");
  engine::GameObject* talentsMark = engine::GameObject::Find(Buttons + "TalentsButton")->FindChild("Indicator");
  EXPECT_TRUE(shopMark->activeSelf());     // the shop is open and its cooldown never ran
  EXPECT_FALSE(talentsMark->activeSelf());  // no coins
}

// The shop's mark reads the free-lootbox cooldown and never writes it: showing the menu must not
// restart or end the shop's cooldown.
TEST_F(Menu, TheShopMarkFollowsTheCooldownRecordAndLeavesItAsItIs) {
  using Core::Infrastructure::Saves::SaveLoadSystem;
  ShowMenu(1);
  engine::GameObject* shopButton = engine::GameObject::Find(Buttons + "ShopButton");
  engine::GameObject* mark = shopButton->FindChild("Indicator");
  EXPECT_FALSE(mark->activeSelf()) << "the shop is not open yet";
  Saved().gameLevelIndex.SetValue(5);  // the shop opens
  ASSERT_TRUE(ShopService::IsAvailable());

  const int64_t now = engine::WallClock::LocalNowTicks();
  const int64_t hour = 3600 * engine::TimeSpan::TicksPerSecond;
  struct Case {
    const char* what;
    SavableTimer::SaveData record;
    bool lit;
  };
  const std::vector<Case> cases = {
      {"never run", {}, true},
      {"running", {now - hour, now + hour, now + hour, false}, false},
      {"run out but not claimed back", {now - 2 * hour, now - hour, now - hour, false}, false},
      {"completed", {now - 2 * hour, now - hour, now - hour, true}, true},
  };
  for (const Case& c : cases) {
    SaveLoadSystem::Save(ShopService::AdLootboxTimerID, c.record);
    const std::string stored = engine::Prefs::GetString(ShopService::AdLootboxTimerID, "");
    shopButton->SetActive(false);
    shopButton->SetActive(true);
    EXPECT_EQ(mark->activeSelf(), c.lit) << c.what;
    RunFor(0.2);
    EXPECT_EQ(engine::Prefs::GetString(ShopService::AdLootboxTimerID, ""), stored) << c.what;
  }
}

TEST_F(Menu, TheTalentsMarkIsRedrawnAfterEveryPurchase) {
  Boot(5);
  auto& resources = Infrastructure::Services::Service::Get<ResourcesData>();
  auto& talents = Infrastructure::Services::Service::Get<TalentService>();
  const Consumable first = TalentService::GetTalentCost(0);
  resources.Add(first, "test");  // just enough for the first talent
  provider = Asset<MenuUIProvider>("data/ui/MenuUIProvider");
  provider->ManualAwake();
  MenuUIProvider::Show();
  RunFor(0.5);
  engine::GameObject* mark = engine::GameObject::Find(Buttons + "TalentsButton")->FindChild("Indicator");
  EXPECT_TRUE(mark->activeSelf());
  ASSERT_TRUE(talents.BuyTalent(0));
  EXPECT_FALSE(mark->activeSelf()) << "nothing left for the next talent";
  resources.Add(TalentService::GetTalentCost(1), "test");
  EXPECT_FALSE(mark->activeSelf()) << "a balance change alone does not redraw it";
  ASSERT_TRUE(talents.PurchaseTalent(1, true));  // an ad talent: a purchase all the same
  EXPECT_TRUE(mark->activeSelf());
}

// The menu's layer lies between the settings button and its panel: the button stays pressable
// while the menu is up, and the panel opens over the menu.
TEST_F(Menu, TheSettingsButtonWorksWhileTheMenuIsUp) {
  ShowMenu();
  auto* settings = Asset<Core::UI::Providers::SettingsUIProvider>("data/ui/SettingsUIProvider");
  settings->ManualAwake();
  world.RunFrames(2);
  ASSERT_EQ(Click("UIContainer/--- 4 ---/SettingsButton/Button"), "");
  RunFor(0.5);
  ASSERT_NE(settings->Panel(), nullptr);
  EXPECT_NE(Click(Play).find("is covered"), std::string::npos) << "the open panel lies over the menu";
  ASSERT_EQ(Click("UIContainer/--- 10 ---/SettingsPanel/Content/Window/CloseButton"), "");
  RunFor(0.5);
  EXPECT_EQ(settings->Panel(), nullptr);
  EXPECT_EQ(Click(Play), "");
}

TEST_F(Menu, OperationsWithoutAMenuSetUpAreRefusedWithAnError) {
  MenuUIProvider::Show();
  MenuUIProvider::HideBattleTab();
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 2u);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "MenuUIProvider.Show: no main menu is set up"));
  EXPECT_EQ(IMenuUIProvider::GeneralOrder(), 0);
}

}  // namespace
