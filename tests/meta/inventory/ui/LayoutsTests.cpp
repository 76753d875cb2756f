// The inventory's decorations: the total power label after equip, swap and upgrade (count, parts,
// tint, pop), the equip and upgrade animations, and the lootbox offers block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ISettingsUIProvider.h"
#include "meta/inventory/layouts/InventoryItemChangeAnimation.h"
#include "meta/inventory/layouts/InventoryItemUpgradeAnimation.h"
#include "meta/inventory/layouts/InventoryLootboxOffers.h"
#include "meta/inventory/layouts/InventoryTotalPowerLayout.h"
#include "tests/meta/inventory/ui/InventoryScreensFixture.h"
#include "ui_anim/helpers/IAnimatable.h"

namespace {

using namespace inventoryui;
using R = InventoryRarity;

// The trailing slash serves the part names. Tests that need the label object itself cut it off
// with substr.
const std::string Power = Screen + "TotalPower/";

/// An animation that counts its plays.
class CountingAnimation : public engine::Behaviour, public Features::SimpleAnimation::IAnimatable {
 public:
  int plays = 0;
  // Every action counts as a play, whichever one is asked for; stopping is not counted.
  void PlayAnimation(Features::SimpleAnimation::Action) override { ++plays; }
  void StopAnimation() override {}
  void OnDisabled() override {}
};

class LayoutsTest : public InventoryScreensFixture {
 protected:
  static int Shown() { return std::stoi(TextAt(Power + "Value")); }
};

// The base total is 1000. The weak helmet adds 70, giving 1070. The strong one replaces it and
// adds 260, giving 1260. One more level adds 20 Health, giving 1280, and taking it off returns to
// 1000.
TEST_F(LayoutsTest, TheTotalPowerLabelCountsToTheNewTotalAfterEquipSwapAndUpgrade) {
  Open();
  Resources().Add(ConsumableType::SoftCurrency, 100000, "test");
  const std::string weak = Add("helmet_A", R::Common, 1);   // Health 20 + 50 = 70
  const std::string strong = Add("helmet_B", R::Rare, 3);   // Health 60 + 50, Armor 50, Speed 100 = 260
  ShowInventory();
  auto* label = Find(Power.substr(0, Power.size() - 1))->GetComponent<InventoryTotalPowerLayout>();
  EXPECT_EQ(Shown(), 1000);

  struct Step {
    const char* what;
    std::function<void()> act;
    int total;
    bool rise;
  };
  // The steps build on each other and must stay in this order, as each starts from the total the
  // one before it left.
  for (const Step& s : std::vector<Step>{
           {"equip", [&] { InventoryUIProvider::ItemEquipRequest(weak); }, 1070, true},
           {"swap", [&] { InventoryUIProvider::ItemEquipRequest(strong); }, 1260, true},
           {"upgrade", [&] { InventoryUIProvider::ItemUpgradeRequest(strong); }, 1280, true},
           {"unequip", [&] { InventoryUIProvider::ItemUnequipRequest(strong); }, 1000, false}}) {
    SCOPED_TRACE(s.what);
    const int before = Shown();
    s.act();
    RunFor(0.1);
    EXPECT_TRUE(ActiveAt(Power + (s.rise ? "Up" : "Down")));
    const int mid = Shown();
    // A tenth of a second in, the number has to lie strictly between the old and new totals, which
    // proves that it counts and does not jump.
    EXPECT_TRUE(s.rise ? (mid > before && mid < s.total) : (mid < before && mid > s.total)) << mid;
    RunFor(1.0);
    EXPECT_EQ(Shown(), s.total);
    EXPECT_EQ(label->CurrentTotalPower(), s.total);
    EXPECT_FALSE(ActiveAt(Power + "Up"));
    EXPECT_FALSE(ActiveAt(Power + "Down"));
    EXPECT_EQ(label->powerText->color, engine::Color(1, 1, 1, 1));  // the tint is over
  }
}

// Each item is worth 70, so the totals run 1000, 1070, 1140. The second equip arrives while the
// first count and tint are still running.
TEST_F(LayoutsTest, ASecondChangeDuringACountCompletesTheFirstAndTheTintNeverSticks) {
  Open();
  const std::string a = Add("helmet_A", R::Common, 1);
  const std::string b = Add("boots_01", R::Common, 1);
  ShowInventory();
  auto* label = Find(Power.substr(0, Power.size() - 1))->GetComponent<InventoryTotalPowerLayout>();
  InventoryService::EquipItem(a, true);
  RunFor(0.15);  // mid count and mid tint
  EXPECT_NE(label->powerText->color, engine::Color(1, 1, 1, 1));
  InventoryService::EquipItem(b, true);
  RunFor(0.05);
  // A count that went on from its half-way number could still be below 1070 here.
  EXPECT_GE(Shown(), 1070);  // the first count was completed, the second starts from its value
  RunFor(1.0);
  EXPECT_EQ(Shown(), 1140);
  // Catches a second tint that took the half-tinted colour as the one to return to, which would
  // leave the label coloured for good.
  EXPECT_EQ(label->powerText->color, engine::Color(1, 1, 1, 1));
  // An unchanged value pops the label, with no parts.
  TotalPowerService::OnTotalPowerChanged(1140, 1140);
  RunFor(0.05);
  EXPECT_FALSE(ActiveAt(Power + "Up"));
  EXPECT_NE(label->animatedObject->localScale, engine::Vector3(1, 1, 1));
}

// The change animation answers only to its own item type, here Head, while the upgrade animation
// has no type and also plays for the gun.
TEST_F(LayoutsTest, EquipAndUpgradeAnimationsPlayForTheirTypeAndForEveryUpgrade) {
  Open();
  const std::string helmet = Add("helmet_A");
  const std::string gun = Add("gun_01");
  engine::GameObject* go = engine::GameObject::Create("Decor");
  // Three separate components of one type on the same object, so each set of animations has its
  // own counter.
  auto* on = go->AddComponent<CountingAnimation>();
  auto* off = go->AddComponent<CountingAnimation>();
  auto* up = go->AddComponent<CountingAnimation>();
  auto* change = go->AddComponent<InventoryItemChangeAnimation>();
  change->itemType = InventoryItemType::Head;
  change->onEquipAnimations = {on};
  change->onUnequipAnimations = {off};
  go->AddComponent<InventoryItemUpgradeAnimation>()->animations = {up};
  world.Step();  // they listen from their first frame

  InventoryService::EquipItem(gun, true);  // another type
  EXPECT_EQ(on->plays, 0);
  InventoryService::EquipItem(helmet, true);
  const std::string second = Add("helmet_B");
  InventoryService::EquipItem(second, true);  // a silent swap: only the equip set
  // One play for the first helmet and one for the helmet that replaced it. The replaced helmet
  // does not trigger the unequip set; only the explicit unequip below does.
  EXPECT_EQ(on->plays, 2);
  EXPECT_EQ(off->plays, 0);
  InventoryService::UnequipItem(second, true);
  EXPECT_EQ(off->plays, 1);
  InventoryService::MaxUpgradeItem(gun);  // 0 levels paid: still plays
  EXPECT_EQ(up->plays, 1);
}

/// A settings provider that records the button requests.
class RecordingSettings : public engine::Behaviour, public Core::UI::Providers::ISettingsUIProvider {
 public:
  std::vector<std::string> calls;
  // Publishes itself as the settings provider, so it has to be created before the offers block is
  // switched on.
  void Awake() override { Publish(this, this); }

 protected:
  void InternalShowOpenButton() override { calls.push_back("show button"); }
  void InternalHideOpenButton() override { calls.push_back("hide button"); }
  void InternalShow() override {}
  void InternalHide() override {}
};

// The second case differs from the first only in its level and the third only in its remote
// record, so each shows that one failed condition is enough to hide the block.
TEST_F(LayoutsTest, TheLootboxOffersBlockShowsOnlyWithTheSwitchOnAndTheShopOpen) {
  struct Case {
    int level;
    std::string remote;
    bool visible;
  };
  for (const Case& c : std::vector<Case>{{5, "", true}, {2, "", false}, {5, "{\"isLootboxOffersEnabled\":false}", false}}) {
    SCOPED_TRACE(c.level);
    // Set ahead of the launch so that the services start with this record. The first case boots;
    // later ones save the level and relaunch.
    HalvoraSpace::HalvoraManager::remoteConfig.InventoryData = c.remote;
    if (!launch) Boot(c.level);
    else SetSavedLevel(c.level), Relaunch();
    auto* settings = engine::GameObject::Create("Settings")->AddComponent<RecordingSettings>();
    engine::GameObject* holder = engine::GameObject::Create("Offers");
    // Kept inactive while the component is added and given its content, so that it is first
    // enabled with the content already in place.
    holder->SetActive(false);
    engine::GameObject* block = engine::GameObject::Create("Block");
    holder->AddComponent<InventoryLootboxOffers>()->content = block;
    holder->SetActive(true);
    // The block is not a child of the holder, so its own active flag shows what the component
    // decided.
    EXPECT_EQ(block->activeSelf(), c.visible);
    holder->SetActive(false);
    // A visible block takes the settings button away and gives it back by the time the holder is
    // off. A hidden block never asks for the button to be hidden.
    const std::vector<std::string> expected =
        c.visible ? std::vector<std::string>{"hide button", "show button"} : std::vector<std::string>{"show button"};
    EXPECT_EQ(settings->calls, expected);
    engine::Destroy(settings->gameObject());
    engine::Destroy(holder);
    // Steps a frame after the destroys, so that the next case starts without this one's provider
    // and holder.
    world.Step();
  }
}

}  // namespace
