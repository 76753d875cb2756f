/*
 * Exercises ShopService through the shared meta fixture: drop generators, the ad lootbox with its
 * timed lock, the currency packs, the queue of pending lootboxes and the remote shop record. A
 * test boots the services, makes a claim or grant, then compares inventory, currencies, stored
 * records and the trace of shown lootboxes. Chance, time and ads are under the test's control:
 * random floats are scripted, the wall clock is shifted, and an ad ends when the test closes it.
 * Relaunch() separates state that was saved from state that lived in memory, so the checks after
 * it read reloaded data.
 */
#include "meta/shop/ShopService.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "meta/shop/LootboxPredefinedDropGenerator.h"
#include "meta/shop/LootboxRandomDropGenerator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TimeSpan.h"
#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;
using engine::Debug;
using engine::LogType;
using R = InventoryRarity;
using State = ShopService::AdLootboxState;
using Claim = ShopService::AdLootboxClaim;
constexpr ConsumableType Soft = ConsumableType::SoftCurrency;

// Owns the rarity weights and builds one offer object carrying both generators. The two raw
// pointers refer to components of that object, and the random generator borrows the weights and
// the catalogue's presets, so neither may be released while a test still draws items.
struct ShopServiceTest : MetaFixture {
  std::unique_ptr<Rarity_WeightedGenerator> rarities = engine::DataAsset::Create<Rarity_WeightedGenerator>("Rarities");
  LootboxRandomDropGenerator* random = nullptr;
  LootboxPredefinedDropGenerator* predefined = nullptr;

  void SetUp() override {
    MetaFixture::SetUp();
    // The weights add up to 100. The lightest is tested first, so a drawn float is compared with
    // the running sums 10, 40 and 100.
    rarities->default_DataToGeneration = {{R::Common, 60}, {R::Rare, 30}, {R::Legendary, 10}};
    // Built inactive, as content is: the fields are set before the components wake up.
    auto* offer = engine::GameObject::Create("AdLootboxOffer");
    offer->SetActive(false);
    random = offer->AddComponent<LootboxRandomDropGenerator>();
    random->itemsRarityGenerator = rarities.get();
    for (auto& p : catalogue.presets) random->itemsPresets.push_back(p.get());
    predefined = offer->AddComponent<LootboxPredefinedDropGenerator>();
    predefined->items = {InventoryItem("helmet_A", "template", 1, R::Common), InventoryItem("gun_01", "", 1, R::Common)};
    offer->SetActive(true);
  }
  /// The next rarity draws all land on the lightest weight (Legendary here).
  static void ScriptLegendary(int count) {
    // A draw of 0.0 falls within the first bound, which belongs to the lightest weight. One float
    // is queued per item, so the count has to match the number of items the next drop will draw.
    for (int i = 0; i < count; ++i) engine::Random::ScriptFloats({0.0f});
  }
  static size_t Count(R rarity) {
    size_t n = 0;
    for (const InventoryItem& i : InventoryService::GetAllItems()) n += i.rarity == rarity;
    return n;
  }
  /// Moves the wall clock by whole seconds.
  static void Wait(int64_t seconds) { engine::WallClock::Shift(seconds * engine::WallClock::TicksPerSecond); }
};

TEST_F(ShopServiceTest, DropGeneratorsDrawByRarityOrCopyTheirItems) {
  Boot();
  random->itemsCount = 5;
  // The five floats probe the bounds in turn: 0 and 5 stay within 10, 10.5 is just past it and so
  // Rare, 50 is past 40 and so Common, and 100, the upper end of the range, must still give Common
  // rather than fall off the table.
  engine::Random::ScriptFloats({0.0f, 10.5f, 100.0f, 5.0f, 50.0f});  // bounds: Legendary 10, Rare 40, Common 100
  const std::vector<InventoryItem> drop = random->GetItems();
  std::vector<R> got;
  for (const InventoryItem& i : drop) got.push_back(i.rarity);
  EXPECT_EQ(got, (std::vector<R>{R::Legendary, R::Rare, R::Common, R::Legendary, R::Common}));
  for (const InventoryItem& i : drop) EXPECT_FALSE(i.isNew || i.isEquipped);

  const std::vector<InventoryItem> fixed = predefined->GetItems();
  ASSERT_EQ(fixed.size(), 2u);
  EXPECT_EQ(fixed[0].id, "helmet_A");
  EXPECT_EQ(fixed[1].id, "gun_01");

  // A drawn rarity without a preset leaves that item out, with an error line.
  auto* holder = engine::GameObject::Create("Other");
  holder->SetActive(false);
  auto* other = holder->AddComponent<LootboxRandomDropGenerator>();
  other->itemsRarityGenerator = rarities.get();
  other->itemsPresets = {random->itemsPresets.front()};  // Common only
  other->itemsCount = 2;
  holder->SetActive(true);
  // The first draw is Legendary, for which this generator has no preset, and the second is Common,
  // which it has. Two items are asked for and one comes back: the failed draw is neither replaced
  // nor does it stop the draws after it.
  engine::Random::ScriptFloats({0.0f, 100.0f});
  EXPECT_EQ(other->GetItems().size(), 1u);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "rarity 5 was drawn but has no preset"));
}

TEST_F(ShopServiceTest, TheAdLootboxIsGrantedBeforeItShowsThenLocksAcrossRestarts) {
  Boot();
  Trace();
  EXPECT_EQ(Shop().GetAdLootboxState(false), State::Rv);
  // The argument marks the tutorial's free claim, which needs no ad even while rewarded ads are
  // on.
  EXPECT_EQ(Shop().GetAdLootboxState(true), State::Free);
  // The items are in the inventory when the lootbox is asked to show.
  std::vector<size_t> ownedWhenShown;
  // The listener stays subscribed for the whole test, so the ownership check inside it also covers
  // the later claims. It writes to the vector by reference and is declared after it, so it is
  // destroyed first.
  engine::Subscription shown = ShopService::ShowLootboxRequest.Subscribe(
      [&](LootboxType, const std::vector<InventoryItem>& items) {
        ownedWhenShown.push_back(InventoryService::GetAllItems().size());
        for (const InventoryItem& i : items) EXPECT_TRUE(InventoryService::HasItem(i.uniqueID));
      });

  ScriptLegendary(5);
  // The claim only opens the ad here. The items, the lock and the lootbox on screen all wait for
  // the ad to close with success, which is why the inventory is still empty two lines on.
  EXPECT_EQ(Shop().ClaimAdLootbox(LootboxType::Epic, false, predefined, random), Claim::WaitingForAd);
  EXPECT_EQ(ads->calls, std::vector<std::string>{"ShowRewarded rew_shop_lootbox"});
  EXPECT_TRUE(InventoryService::GetAllItems().empty());
  ads->CloseRewarded(true);
  EXPECT_EQ(Count(R::Legendary), 5u);
  std::set<std::string> ids;
  for (const InventoryItem& i : InventoryService::GetAllItems()) {
    ids.insert(i.uniqueID);
    EXPECT_TRUE(i.isNew);
  }
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(ownedWhenShown, std::vector<size_t>{5});
  // A trace entry holds the lootbox type's number and its item count; Epic appears as 5.
  EXPECT_EQ(Without("added"), std::vector<std::string>{"lootbox 5 x5"});
  EXPECT_EQ(Shop().GetAdLootboxState(false), State::Timer);
  // This is a reference, not a copy: the check after the free claim reads the ticks as they are
  // then, and would notice a restarted lock. The lock lasts 14400 seconds, or 240 minutes.
  const auto& timer = Shop().AdLootboxTimer().saveData;
  EXPECT_EQ(timer.endDateTimeTicks - timer.startDateTimeTicks, 14400 * engine::WallClock::TicksPerSecond);
  EXPECT_EQ(Stored("shop_lootbox_ads").find(R"("isCompleted":false)") != std::string::npos, true);

  // While the lock runs a claim is refused and changes nothing; the tutorial's free claim is not.
  const std::string before = Stored("inventory_data");
  // With ads switched off a claim would be granted at once, so a Locked result here can come from
  // nothing but the running timer.
  Saved().autoRvEnabled.SetValue(true);
  EXPECT_EQ(Shop().ClaimAdLootbox(LootboxType::Epic, false, predefined, random), Claim::Locked);
  EXPECT_EQ(Stored("inventory_data"), before);
  Shop().LootboxHidden();
  EXPECT_EQ(Shop().ClaimAdLootbox(LootboxType::Common, true, predefined, random), Claim::Granted);
  // Seven is the five drawn items plus the two fixed ones: the free claim takes the predefined
  // generator, where the random one would have brought the total to ten.
  EXPECT_EQ(InventoryService::GetAllItems().size(), 7u);
  EXPECT_EQ(timer.endDateTimeTicks - timer.startDateTimeTicks, 14400 * engine::WallClock::TicksPerSecond);  // kept
  Saved().autoRvEnabled.SetValue(false);
  Shop().LootboxHidden();

  // A relaunch during the lock still shows the timer; after its end, Rv.
  Wait(14000);
  Relaunch();
  EXPECT_EQ(Shop().GetAdLootboxState(false), State::Timer);
  // The lock is measured against the wall clock, so time spent between launches counts: 14400 -
  // 14000 leaves 400 seconds.
  EXPECT_EQ(Shop().AdLootboxTimer().RemainingSeconds(), 400);
  // One second more than what is left, so the end has clearly passed when the next launch reads
  // the record.
  Wait(401);
  Relaunch();
  EXPECT_EQ(Shop().GetAdLootboxState(false), State::Rv);
  EXPECT_TRUE(Stored("shop_lootbox_ads").find(R"("isCompleted":true)") != std::string::npos);

  // With rewarded ads switched off the claim needs no ad, and a new lock starts from now.
  Saved().autoRvEnabled.SetValue(true);
  ads->calls.clear();
  EXPECT_EQ(Shop().ClaimAdLootbox(LootboxType::Epic, false, predefined, random), Claim::Granted);
  EXPECT_TRUE(ads->calls.empty());
  // A full 14400 again, although the clock has moved 14401 seconds since the first lock began: the
  // new one is counted from this claim.
  EXPECT_EQ(Shop().AdLootboxTimer().RemainingSeconds(), 14400);
}

TEST_F(ShopServiceTest, AClaimWithoutASuccessfulAdGrantsNothing) {
  Boot();
  ads->rewardedReady = false;
  EXPECT_EQ(Shop().ClaimAdLootbox(LootboxType::Epic, false, predefined, random), Claim::NoRewardedAd);
  ads->rewardedReady = true;
  EXPECT_EQ(Shop().ClaimAdLootbox(LootboxType::Epic, false, predefined, random), Claim::WaitingForAd);
  ads->CloseRewarded(false);
  // Without generators there is nothing to grant, so the claim is turned down before an ad is
  // opened.
  EXPECT_EQ(Shop().ClaimAdLootbox(LootboxType::Epic, false, nullptr, nullptr), Claim::Refused);
  EXPECT_TRUE(InventoryService::GetAllItems().empty());
  EXPECT_EQ(Shop().GetAdLootboxState(false), State::Rv);
  // None of the failed claims may start the lock, so its record must not exist at all.
  EXPECT_FALSE(engine::Prefs::HasKey("shop_lootbox_ads"));

  // Two claims started before either ad ended: the second ad grants nothing.
  EXPECT_EQ(Shop().ClaimAdLootbox(LootboxType::Epic, false, predefined, random), Claim::WaitingForAd);
  // The first ad's callback is moved out because the second claim stores its own in the same
  // place. Both claims were accepted while no lock was running, so the lock has to be checked
  // again when an ad ends; otherwise the inventory would hold ten items instead of five.
  auto first = std::move(ads->openRewarded);
  EXPECT_EQ(Shop().ClaimAdLootbox(LootboxType::Epic, false, predefined, random), Claim::WaitingForAd);
  first(true);
  ads->CloseRewarded(true);
  EXPECT_EQ(InventoryService::GetAllItems().size(), 5u);
}

TEST_F(ShopServiceTest, PacksSetTheirFlagsBeforeTheyCreditAndGrantOnce) {
  Boot();
  EXPECT_TRUE(Shop().GrantNoRvPack());
  EXPECT_EQ(Resources().GetValue(Soft), 5000.0f);
  EXPECT_EQ(Resources().saveData.consumablesAnalyticsData.back().place, "currency_income_shop");
  EXPECT_EQ(engine::Prefs::GetInt("NoRvPurchased"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("NoAdsPurchased"), 1);
  EXPECT_TRUE(Saved().autoRvEnabled.value());
  EXPECT_TRUE(HalvoraSpace::HalvoraManager::noAds);
  EXPECT_FALSE(Shop().GrantNoRvPack());
  EXPECT_FALSE(Shop().GrantNoAdsPack());  // ads are already off through the other pack
  EXPECT_EQ(Resources().GetValue(Soft), 5000.0f);

  engine::Prefs::DeleteAll();
  // This flag is a static outside the stored preferences, so deleting those does not clear it.
  // Left set, it would make the smaller pack look already owned.
  HalvoraSpace::HalvoraManager::noAds = false;
  Relaunch();
  EXPECT_TRUE(Shop().GrantNoAdsPack());
  EXPECT_EQ(Resources().GetValue(Soft), 3000.0f);
  EXPECT_EQ(engine::Prefs::GetInt("NoAdsPurchased"), 1);
  EXPECT_FALSE(engine::Prefs::HasKey("NoRvPurchased"));
  EXPECT_FALSE(Saved().autoRvEnabled.value());
  // Ownership works in one direction: the bigger pack covers the smaller one, but the smaller does
  // not block the bigger. The balance becomes 3000 + 5000 = 8000.
  EXPECT_TRUE(Shop().GrantNoRvPack());  // still on sale
  EXPECT_EQ(Resources().GetValue(Soft), 8000.0f);
}

TEST_F(ShopServiceTest, EveryLootboxOfAPackIsOwedUntilShownAlsoAcrossARestart) {
  Boot();
  Trace();
  random->itemsCount = 2;
  Shop().GrantLegendaryPack(LootboxType::Legendary, *random);
  EXPECT_EQ(Resources().GetValue(Soft), 5000.0f);
  EXPECT_EQ(Resources().GetValue(ConsumableType::InventoryCurrency), 500.0f);
  // Only the lootbox on screen is in the inventory yet; four are owed.
  EXPECT_EQ(Without("added"), std::vector<std::string>{"lootbox 10 x2"});
  EXPECT_EQ(InventoryService::GetAllItems().size(), 2u);
  // The lootbox on screen keeps its entry until it is hidden, so the list counts five and not
  // four. Its isGranted mark tells a later launch that the items are already in the inventory.
  ASSERT_EQ(Shop().PendingLootboxes().size(), 5u);
  EXPECT_TRUE(Shop().PendingLootboxes()[0].isGranted);
  EXPECT_FALSE(Shop().PendingLootboxes()[1].isGranted);
  Shop().ShowNextLootbox();  // one is showing: nothing more
  EXPECT_EQ(Without("added").size(), 1u);

  // Hiding drops the first entry, then grants and shows the next: 2 + 2 items.
  Shop().LootboxHidden();
  EXPECT_EQ(InventoryService::GetAllItems().size(), 4u);
  EXPECT_EQ(Without("added").size(), 2u);

  // The game closes with the second lootbox on screen: three and the one on screen are owed.
  Relaunch();
  trace.clear();
  EXPECT_EQ(Shop().PendingLootboxes().size(), 4u);
  // Whether a lootbox is on screen is not carried over a restart; the pending list is, so showing
  // has to be started again by a call.
  EXPECT_FALSE(Shop().IsLootboxShowing());
  Shop().ShowNextLootbox();  // the provider, once it can show lootboxes
  EXPECT_EQ(InventoryService::GetAllItems().size(), 4u);  // the one on screen was granted already
  // The first three calls each bring up a further lootbox and the fourth empties the list. With
  // the one shown again above that makes four trace entries, but just three new grants: 4 + 3 x 2
  // = 10 items.
  for (int i = 0; i < 4; ++i) Shop().LootboxHidden();
  EXPECT_EQ(Without("added"), std::vector<std::string>(4, "lootbox 10 x2"));
  EXPECT_EQ(InventoryService::GetAllItems().size(), 10u);
  EXPECT_TRUE(Shop().PendingLootboxes().empty());
  EXPECT_EQ(Stored("shop_data"), R"({"pendingLootboxes":[]})");
  Shop().LootboxHidden();  // nothing showing: nothing happens
  EXPECT_EQ(InventoryService::GetAllItems().size(), 10u);
}

TEST_F(ShopServiceTest, SingleLootboxesAreOwnedAtOnceAndShownInTurn) {
  Boot();
  Trace();
  // Unlike a pack, these grants put their items in the inventory straight away, 2 + 1 = 3, even
  // though the second lootbox has to wait until the first is hidden.
  Shop().GrantLootbox(LootboxType::Epic, *predefined);
  Shop().GrantLootbox(LootboxType::Common, std::vector<InventoryItem>{InventoryItem("boots_01", "", 1, R::Rare)});
  EXPECT_EQ(InventoryService::GetAllItems().size(), 3u);
  EXPECT_EQ(Without("added"), std::vector<std::string>{"lootbox 5 x2"});
  Shop().LootboxHidden();
  EXPECT_EQ(Without("added"), (std::vector<std::string>{"lootbox 5 x2", "lootbox 1 x1"}));
}

TEST_F(ShopServiceTest, ABadRemoteShopRecordIsRefused) {
  // One bad value rejects the whole record: the level of 0 is acceptable by itself, as the second
  // record shows, yet it is dropped along with the negative price and the default of 3 stays.
  HalvoraSpace::HalvoraManager::remoteConfig.ShopData = R"({"noRvSoftCurrencyValue":-5000,"availableAfterLevel":0})";
  Boot();
  EXPECT_TRUE(Debug::Contains(LogType::Error, "[REMOTECONFIG] ShopData: noRvSoftCurrencyValue is negative"));
  EXPECT_EQ(ShopService::Remote().noRvSoftCurrencyValue, 5000);
  EXPECT_EQ(ShopService::Remote().availableAfterLevel, 3);
  HalvoraSpace::HalvoraManager::remoteConfig.ShopData = R"({"adLootboxTimerInMinutes":1,"availableAfterLevel":0})";
  Relaunch();
  EXPECT_EQ(ShopService::Remote().adLootboxTimerInMinutes, 1);
  EXPECT_TRUE(ShopService::IsAvailable());
}

}  // namespace
