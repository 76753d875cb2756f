// The auto buttons of the inventory screen, pressed through the screen: auto level's order and
// passes, auto merge's groups and pop-ups, auto equip's best set, each button available exactly
// when it would change something, and the nudge that counts ignored visits and asks for the
// spotlight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/inventory/helpers/InventoryHelperAutoOptionsTutorial.h"
#include "tests/meta/inventory/ui/InventoryScreensFixture.h"

namespace {

using namespace inventoryui;
using R = InventoryRarity;

const std::string AutoLevel = Screen + "AutoLevelButton";
const std::string AutoMerge = Screen + "AutoMergeButton";
const std::string AutoEquip = Screen + "AutoEquipButton";

class AutoHelpersTest : public InventoryScreensFixture {
 protected:
  float Balance() { return Resources().GetValue(ConsumableType::SoftCurrency); }
};

TEST_F(AutoHelpersTest, AutoLevelServesTheBestItemOfEachTypeFirstThenTheRest) {
  catalogue.SetMaxLevel(R::Epic, 5);
  Open();
  const std::string epicHelmet = Add("helmet_A", R::Epic, 4);
  const std::string rareHelmet = Add("helmet_B", R::Rare, 1);
  const std::string gun = Add("gun_01", R::Common, 1);
  Resources().Add(ConsumableType::SoftCurrency, 1000, "test");
  ShowInventory();
  EXPECT_TRUE(Interactable(AutoLevel));
  EXPECT_TRUE(ActiveAt(AutoLevel + "/Indicator"));
  trace.clear();
  Trace();
  ASSERT_EQ(Click(AutoLevel), "");
  EXPECT_EQ(Without("power"), (std::vector<std::string>{"upgraded " + epicHelmet + " 1", "upgraded " + gun + " 1",
                                                         "upgraded " + rareHelmet + " 1"}));
  EXPECT_EQ(InventoryService::GetItem(epicHelmet)->level, 5);
  EXPECT_EQ(InventoryService::GetItem(gun)->level, 2);
  EXPECT_EQ(InventoryService::GetItem(rareHelmet)->level, 2);
  EXPECT_EQ(Balance(), 0.0f);
  EXPECT_FALSE(Interactable(AutoLevel));  // nothing left to pay for
  EXPECT_FALSE(ActiveAt(AutoLevel + "/Indicator"));
}

TEST_F(AutoHelpersTest, AutoLevelWithMoneyForPartOfOneItemGivesThatItemWhatCanBePaid) {
  Open();
  const std::string best = Add("helmet_A", R::Rare, 1);
  const std::string next = Add("helmet_B", R::Common, 1);
  Resources().Add(ConsumableType::SoftCurrency, 450, "test");  // 100 + 280, then 520 is too much
  ShowInventory();
  ASSERT_EQ(Click(AutoLevel), "");
  EXPECT_EQ(InventoryService::GetItem(best)->level, 3);
  EXPECT_EQ(InventoryService::GetItem(next)->level, 1);
  EXPECT_EQ(Balance(), 70.0f);
}

TEST_F(AutoHelpersTest, AutoMergeMergesCompleteTriplesOfOneIdAndRarityAndOpensAPopUpForEach) {
  Open();
  std::vector<std::string> commons;
  for (int i = 0; i < 7; ++i) commons.push_back(Add("helmet_A", R::Common, 1));
  for (int i = 0; i < 3; ++i) Add("helmet_A", R::Uncommon, 1);
  Add("helmet_B", R::Common, 1);
  Add("helmet_B", R::Common, 1);  // two of another id: no merge
  int popups = 0;
  subs += InventoryUIProvider::OnMergeCompleted.Subscribe([&] { ++popups; });
  ShowInventory();
  EXPECT_TRUE(Interactable(AutoMerge));
  trace.clear();
  Trace();
  ASSERT_EQ(Click(AutoMerge), "");

  std::vector<std::string> merged;
  for (const std::string& t : trace)
    if (t.starts_with("merged ")) merged.push_back(t.substr(7));
  ASSERT_EQ(merged.size(), 3u);
  std::vector<R> results;
  for (const std::string& id : merged) results.push_back(InventoryService::GetItem(id)->rarity);
  EXPECT_EQ(results, (std::vector<R>{R::Uncommon, R::Uncommon, R::Rare}));
  std::map<std::pair<std::string, R>, int> left;
  for (const InventoryItem& i : InventoryService::GetAllItems()) ++left[{i.id, i.rarity}];
  EXPECT_EQ(left, (std::map<std::pair<std::string, R>, int>{{{"helmet_A", R::Common}, 1},
                                                             {{"helmet_A", R::Uncommon}, 2},
                                                             {{"helmet_A", R::Rare}, 1},
                                                             {{"helmet_B", R::Common}, 2}}));
  EXPECT_TRUE(InventoryService::HasItem(commons[6]));  // the one left over is the last of the run
  EXPECT_FALSE(Interactable(AutoMerge));  // the two new Uncommon items wait for a third

  // Three pop-ups, one above the other; closing each signals once.
  RunFor(0.5);
  EXPECT_EQ(LayerChildrenCount(), 4u);
  for (int i = 0; i < 3; ++i) {
    engine::Transform* layer = container->registeredUIParentsByOrder.at(2);
    engine::GameObject* top = layer->GetChild(layer->childCount() - 1)->gameObject();
    ASSERT_TRUE(engine::EventSystem::Click(top->FindChild("Content/Window/CloseButton")).clicked);
    RunFor(0.5);
  }
  EXPECT_EQ(popups, 3);
  EXPECT_EQ(LayerChildrenCount(), 1u);
}

TEST_F(AutoHelpersTest, AutoMergeTakesThreeEqualSubRarityItemsTheHandRuleWouldRefuse) {
  Open();
  for (int i = 0; i < 3; ++i) Add("helmet_A", R::Epic_1, 1);
  Add("helmet_A", R::Mythical, 1);
  Add("helmet_A", R::Mythical, 1);
  Add("helmet_A", R::Mythical, 1);  // the top rung never merges
  ShowInventory();
  ASSERT_EQ(Click(AutoMerge), "");
  std::map<R, int> left;
  for (const InventoryItem& i : InventoryService::GetAllItems()) ++left[i.rarity];
  EXPECT_EQ(left, (std::map<R, int>{{R::Epic_2, 1}, {R::Mythical, 3}}));
}

TEST_F(AutoHelpersTest, AutoEquipWearsTheStrongestItemOfEachTypeAndIsOffOnceItIsWorn) {
  Open();
  const std::string helmet = Add("helmet_A", R::Common, 1);
  ShowInventory();
  EXPECT_TRUE(Interactable(AutoEquip));  // nothing worn, one item owned
  ASSERT_EQ(Click(AutoEquip), "");
  EXPECT_TRUE(InventoryService::HasEquippedItem(helmet));
  EXPECT_FALSE(Interactable(AutoEquip));

  // A stronger helmet and a boot: on again; the press swaps the helmet and adds the boot.
  const std::string strong = Add("helmet_B", R::Rare, 5);
  const std::string boots = Add("boots_01", R::Common, 1);
  InventoryService::EquipItem(helmet, true);  // refreshes the button
  EXPECT_TRUE(Interactable(AutoEquip));
  trace.clear();
  Trace();
  ASSERT_EQ(Click(AutoEquip), "");
  EXPECT_EQ(Without("power"), (std::vector<std::string>{"unequipped " + helmet, "equipped " + strong, "equipped " + boots}));
  EXPECT_FALSE(Interactable(AutoEquip));
  EXPECT_EQ(Cards(Screen + "Slots/Head/Item"), std::vector<std::string>{strong});
  EXPECT_EQ(Cards(Screen + "Grid"), std::vector<std::string>{helmet});
}

TEST_F(AutoHelpersTest, TheNudgeCountsIgnoredVisitsAsksForTheSpotlightAndStopsAfterTwoUses) {
  Open(5);  // the shop opens after level 3, the nudge from level 5
  ASSERT_TRUE(ShopService::IsAvailable());
  std::vector<std::string> requests;
  subs += InventoryHelperAutoOptionsTutorial::ShowSpotlightRequest.Subscribe(
      [&](const std::string& id, Core::InventorySystem::Inventory::InventoryHelperAutoOption* helper) {
        requests.push_back("show " + id + (helper && helper->IsAvailable() ? " available" : ""));
      });
  subs += InventoryHelperAutoOptionsTutorial::HideSpotlightRequest.Subscribe([&] { requests.push_back("hide"); });
  auto visit = [&](const std::function<void()>& during = {}) {
    ShowInventory();
    if (during) during();
    InventoryUIProvider::HideInventory();
    world.Step();
  };
  auto saved = [] { return engine::Prefs::GetString("inventory_auto_options_tutorial"); };

  visit();  // nothing to do: not ignored
  EXPECT_EQ(saved(), "");
  const std::string helmet = Add("helmet_A");
  visit([&] { ASSERT_EQ(Click(AutoEquip), ""); });  // the one available button pressed: not ignored
  EXPECT_EQ(saved(), "");
  InventoryService::UnequipItem(helmet, false);
  visit();  // auto equip offered and left alone
  EXPECT_EQ(saved(), "{\"ignoreCount\":1,\"usageCount\":0}");
  EXPECT_TRUE(requests.empty());

  // From now on each visit asks for the spotlight on the first available button.
  visit([&] {
    EXPECT_EQ(requests, (std::vector<std::string>{"show auto_equip available"}));
    ASSERT_EQ(Click(AutoEquip), "");
    EXPECT_EQ(requests.back(), "hide");
  });
  EXPECT_EQ(saved(), "{\"ignoreCount\":1,\"usageCount\":1}");
  InventoryService::UnequipItem(helmet, false);
  requests.clear();
  visit([&] { ASSERT_EQ(Click(AutoEquip), ""); });
  EXPECT_EQ(requests, (std::vector<std::string>{"show auto_equip available", "hide"}));
  EXPECT_EQ(saved(), "{\"ignoreCount\":1,\"usageCount\":2}");

  // Two uses: never again, and ignored visits are no longer counted.
  InventoryService::UnequipItem(helmet, false);
  requests.clear();
  visit();
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(saved(), "{\"ignoreCount\":1,\"usageCount\":2}");
}

TEST_F(AutoHelpersTest, TheNudgeStaysQuietBelowItsLevelOrWhenSwitchedOffRemotely) {
  struct Case {
    int level;
    std::string remote;
  };
  for (const Case& c : std::vector<Case>{{4, ""}, {6, "{\"isEnabled\":false}"}}) {
    SCOPED_TRACE(c.level);
    HalvoraSpace::HalvoraManager::remoteConfig.InventoryHelpersTutorialData = c.remote;
    engine::Prefs::SetString("inventory_auto_options_tutorial", "{\"ignoreCount\":3,\"usageCount\":0}");
    if (!launch) Open(c.level);
    else SetSavedLevel(c.level), Relaunch();
    Add("helmet_A");
    int shown = 0;
    engine::Subscription s = InventoryHelperAutoOptionsTutorial::ShowSpotlightRequest.Subscribe(
        [&](const std::string&, Core::InventorySystem::Inventory::InventoryHelperAutoOption*) { ++shown; });
    ShowInventory();
    InventoryUIProvider::HideInventory();
    world.Step();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(engine::Prefs::GetString("inventory_auto_options_tutorial"), "{\"ignoreCount\":3,\"usageCount\":0}");
  }
}

}  // namespace
