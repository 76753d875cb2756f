// The player's character: made by the factory from the authored template, initialised in the
// order that lets the weapon's stats count, hit without ever dying as an actor, and assembled
// with the meta-game stats at level start.
#include <gtest/gtest.h>

#include <optional>

#include "combat/animations/ICombatAnimationEventsReader.h"
#include "combat/interactions/DamageData.h"
#include "combat/player/ActorInventoryItemsProvider.h"
#include "combat/player/ActorTalentsProvider.h"
#include "combat/weapons/IWeaponInventory.h"
#include "platform/engine/NumberFormat.h"
#include "tests/combat/player/PlayerFixture.h"

namespace player_test {
namespace {

using Core::Characters::IInventoryItemsStats;
using Core::Characters::ITalentsStats;
using Core::InventorySystem::Inventory::InventoryRarity;
using Core::Stats::Modifiers::StatModifier;
using Core::Stats::Modifiers::StatModifierType;
using R = InventoryRarity;

StatModifier Flat(StatType t, float v, const char* source = "") { return StatModifier(t, v, StatModifierType::Flat, source); }
// The value is a factor: 1.1f means ten percent more, and 1.0f changes nothing.
StatModifier Mult(StatType t, float v, const char* source = "") {
  return StatModifier(t, v, StatModifierType::Multiplier, source);
}

/// The inventory as the stats see it: the game's rarity ladder, a per-rarity bonus table and a
/// per-level table, and a list of equipped items.
struct FakeInventory : IInventoryItemsStats {
  std::vector<EquippedItem> equipped;
  std::vector<std::pair<R, StatModifier>> rarityBonus;
  std::vector<StatModifier> perLevel;

  // An equipped item with a catalogue entry. `main` is the stat its level raises; rarityStats
  // names the stat that each of the five base rarities grants. The steps in between, such as
  // Epic_1, are not listed and so grant nothing of their own.
  static EquippedItem Item(R rarity, int level, StatType main) {
    EquippedItem item;
    item.hasData = true;
    item.rarity = rarity;
    item.level = level;
    item.statType = main;
    item.rarityStats = {{R::Common, StatType::Health},
                        {R::Uncommon, StatType::Armor},
                        {R::Rare, StatType::AttacksPerSecond},
                        {R::Epic, StatType::CriticalChance},
                        {R::Legendary, StatType::AttackDamage}};
    return item;
  }
  // The position in this list is what counts as the order of a rarity, so moving an entry changes
  // which bonuses an item collects.
  static const std::vector<R>& Ladder() {
    static const std::vector<R> ladder = {R::Common,      R::Uncommon,    R::Rare,        R::Epic,       R::Epic_1,
                                          R::Epic_2,      R::Epic_3,      R::Legendary,   R::Legendary_1, R::Legendary_2,
                                          R::Legendary_3, R::Legendary_4, R::Mythical};
    return ladder;
  }
  std::vector<EquippedItem> GetEquippedItems() override { return equipped; }
  // Orders start at 1, which leaves 0 free to mean "not on the ladder". Epic_2 is at index 5 and
  // gets order 6; Legendary_3 is at index 10 and gets 11.
  int GetOrder(R rarity) override {
    for (size_t i = 0; i < Ladder().size(); ++i)
      if (Ladder()[i] == rarity) return static_cast<int>(i) + 1;
    return 0;
  }
  // The inverse of GetOrder. Orders outside 1 to 13 give None, so a caller that walks past either
  // end reads nothing out of bounds.
  R GetRarity(int order) override {
    return order >= 1 && order <= static_cast<int>(Ladder().size()) ? Ladder()[static_cast<size_t>(order) - 1] : R::None;
  }
  std::vector<R> UniqueRarities() override { return {R::Common, R::Uncommon, R::Rare, R::Epic, R::Legendary}; }
  // Both the rarity and the stat have to match an entry of the table. An empty result means this
  // rarity has no bonus for that stat.
  std::optional<StatModifier> GetItemRarityStatsModifier(StatType statType, R rarity) override {
    for (const auto& [r, m] : rarityBonus)
      if (r == rarity && m.statType == statType) return m;
    return std::nullopt;
  }
  // Scales linearly with the level. A flat 5 at level 3 gives 5 * 3 = 15. For a multiplier only
  // the part above 1 grows: 1.1 at level 3 gives 0.1 * 3 + 1 = 1.3, not 1.1 cubed.
  StatModifier GetItemLevelStatsModifier(StatType statType, int itemLevel) override {
    for (const StatModifier& m : perLevel) {
      if (m.statType != statType) continue;
      StatModifier scaled = m;
      const float level = static_cast<float>(itemLevel);
      scaled.value = m.modifierType == StatModifierType::Flat ? m.value * level : (m.value - 1.0f) * level + 1.0f;
      return scaled;
    }
    // A stat without an entry gets a flat 0, which leaves its value as it was.
    return Flat(statType, 0);
  }
};

struct FakeTalents : ITalentsStats {
  std::vector<StatModifier> modifiers;
  std::vector<StatModifier> GetTalentsModifiers() override { return modifiers; }
};

// Writes "stat:kind:value" so that whole lists can be compared and read in a failure. In the
// expected texts stat 1 is Health, 2 Armor, 5 CriticalChance, 25 AttacksPerSecond and 30
// AttackDamage; kind 1 is Flat and 2 is Multiplier. The two decimals hide small float errors.
std::string Text(const StatModifier& m) {
  return std::to_string(static_cast<int>(m.statType)) + ":" + std::to_string(static_cast<int>(m.modifierType)) + ":" +
         engine::ToStringF(m.value, 2);
}

// Adds the meta-game side to the player fixture: fake items and talents with known bonuses, and
// weapons with chosen stats. The fakes are not registered by SetUp; a test that wants the player
// to find them sets the Instance pointers itself.
class PlayerActorTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    inventory.rarityBonus = {{R::Common, Flat(StatType::Health, 50)},
                             {R::Uncommon, Flat(StatType::Armor, 5)},
                             {R::Rare, Mult(StatType::AttacksPerSecond, 1.1f)},
                             {R::Epic, Flat(StatType::CriticalChance, 0.02f)},
                             {R::Legendary, Mult(StatType::AttackDamage, 1.2f)}};
    inventory.perLevel = {Flat(StatType::AttackDamage, 5), Mult(StatType::Health, 1.1f)};
  }
  // The Instance pointers are static and outlive the test, while what they point to is a member of
  // this fixture or a local of a test body. They are cleared first, so the base teardown and the
  // next test find no such service.
  void TearDown() override {
    IInventoryItemsStats::Instance = nullptr;
    ITalentsStats::Instance = nullptr;
    Core::Weapons::IWeaponInventory::Instance = nullptr;
    PlayerFixture::TearDown();
  }
  /// A weapon like the authored one with its own stats.
  Core::Weapons::WeaponData* Weapon(const std::string& name, std::vector<std::pair<StatType, float>> values) {
    auto* authored = dynamic_cast<Core::Weapons::WeaponData*>(engine::ContentLoader::LoadAsset("data/player/weapons/Blaster"));
    // The clone takes all the changes below, so the loaded asset keeps its own name and stats for
    // the other tests.
    owned.push_back(authored->Clone());
    auto* weapon = static_cast<Core::Weapons::WeaponData*>(owned.back().get());
    weapon->name = name;
    // A new, empty config replaces the one the clone came with, so the weapon carries exactly the
    // given values and a test can calculate its sums from them.
    owned.push_back(engine::DataAsset::Create<StatsConfig>(name + "Stats"));
    weapon->stats = static_cast<StatsConfig*>(owned.back().get());
    for (auto [type, value] : values) weapon->stats->AddStat(std::make_shared<Stat>(type, value));
    return weapon;
  }
  // Owns the weapons and their stats; Weapon() hands out plain pointers into it. When the vector
  // grows it moves the unique_ptrs but not the assets, so earlier pointers stay valid for the life
  // of the fixture.
  std::vector<std::unique_ptr<engine::DataAsset>> owned;
  FakeInventory inventory;
  FakeTalents talents;
};

TEST_F(PlayerActorTest, TheFactoryMakesAnUninitialisedPlayerWithACopyOfTheBaseStatsAndAnnouncesIt) {
  // The spawn point is moved and turned away from the origin, so a player placed in world space
  // instead of under its parent would show up in the position checks.
  spawn->transform()->SetPosition({3, 0, -4});
  spawn->transform()->SetEulerAngles({0, 90, 0});
  std::vector<PlayerActor*> announced;
  subs += PlayerFactory::OnPlayerCreated.Subscribe([&](PlayerActor& p) {
    // The factory has stored the player and given it its stats before it tells anyone.
    EXPECT_EQ(factory->Player(), &p);
    // Listeners may use the stats right away, so they have to be in place before the event is
    // raised.
    EXPECT_NE(p.StatsProvider(), nullptr);
    announced.push_back(&p);
  });
  PlayerActor* player = factory->Create(spawn->transform());
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(announced, std::vector<PlayerActor*>{player});
  EXPECT_EQ(player->transform()->parent(), spawn->transform());
  EXPECT_LT(Vector3::Distance(player->transform()->localPosition, factory->playerPrefab->transform()->localPosition), 1e-5f);
  EXPECT_LT(Vector3::Distance(player->transform()->position(), {3, 0, -4}), 1e-5f);
  // Creating and initialising are separate steps. The gap between them lets a caller still change
  // the player, as the next test does with the default weapon.
  EXPECT_FALSE(player->IsInitialized());
  EXPECT_FALSE(player->stateMachine->IsInitialized());
  // The stats are the player's own: changing them leaves the asset as authored.
  ASSERT_NE(player->StatsProvider(), factory->BaseStats());
  Stat* health = player->StatsProvider()->GetStat(StatType::Health);
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(health->Value(), factory->BaseStats()->GetStat(StatType::Health)->Value());
  // Writes straight into the player's stat. Were the Stat object shared with the config, the asset
  // would now read 1 instead of 100, and every later player would start with it.
  health->baseValue = 1;
  EXPECT_EQ(factory->BaseStats()->GetStat(StatType::Health)->Value(), 100.0f);
  EXPECT_EQ(Core::Characters::IPlayerFactory::Instance, nullptr);  // not a registered service here

  // A second player replaces the first as the factory's player; a destroyed one reads as none.
  PlayerActor* second = factory->Create(spawn->transform());
  EXPECT_EQ(factory->Player(), second);
  engine::Destroy(second->gameObject());
  // The destroyed object is looked at after a step; from then on the factory gives null rather
  // than a pointer to it.
  world.Step();
  EXPECT_EQ(factory->Player(), nullptr);
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

TEST_F(PlayerActorTest, InitializeEntersTheStartStateFirstThenTakesTheWeaponsStatsIntoHealthAndFireRate) {
  // A separate factory with the same prefab but its own small base config, so every total below
  // can be calculated by hand.
  auto own = engine::DataAsset::Create<PlayerFactory>("OwnFactory");
  own->playerPrefab = factory->playerPrefab;
  auto baseAsset = engine::DataAsset::Create<StatsConfig>("Base");
  StatsConfig& base = *baseAsset;
  base.AddStat(std::make_shared<Stat>(StatType::Health, 100.0f));
  // Starts at 0, so the rate of 2 found on the weapon later can come only from the weapon's own
  // stat.
  base.AddStat(std::make_shared<Stat>(StatType::AttacksPerSecond, 0.0f));
  own->statsConfig = &base;
  PlayerActor* player = own->Create(spawn->transform());
  // Has to happen between Create and Initialize, because Initialize is what equips the default
  // weapon.
  player->weaponHolder->defaultWeaponData =
      Weapon("Probe", {{StatType::Health, 20}, {StatType::AttacksPerSecond, 2}, {StatType::AttackDamage, 5}});
  std::string stateAtWeapon;
  // Notes the state at the very moment the weapon is added. An empty text would mean that the
  // weapon came before the state machine had started.
  subs += player->weaponHolder->OnWeaponAdded().Subscribe([&](Core::Weapons::Weapon&) { stateAtWeapon = Current(player); });

  player->Initialize();
  EXPECT_EQ(stateAtWeapon, "Boot");
  EXPECT_TRUE(player->IsInitialized());
  // 100 from the base plus 20 from the weapon. The health must read its maximum after the weapon's
  // stats are merged; read earlier, it would stay at 100.
  EXPECT_EQ(player->health->MaxValue(), 120.0f);
  EXPECT_EQ(player->health->Value(), 120.0f);
  auto* weapon = dynamic_cast<Core::Weapons::RangeWeapon*>(player->weaponHolder->GetWeapon());
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->AttacksPerSecond(), 2.0f);  // the stat it found at its start, changed by the merge
  Stat* damage = player->StatsProvider()->GetStat(StatType::AttackDamage);
  // The base config has no AttackDamage, so the merge has to create the stat on the player's copy.
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(damage->Value(), 5.0f);
  // The weapon's share is kept as a modifier with its source, apart from the base value.
  ASSERT_EQ(player->StatsProvider()->GetStat(StatType::Health)->modifiers.size(), 1u);
  EXPECT_EQ(player->StatsProvider()->GetStat(StatType::Health)->modifiers[0].source, "weapon");
  // The assets are as authored; the weapon's model shows 0.2 s after it was equipped.
  EXPECT_TRUE(base.GetStat(StatType::Health)->modifiers.empty());
  EXPECT_EQ(base.GetStat(StatType::AttackDamage), nullptr);
  EXPECT_FALSE(weapon->gameObject()->activeSelf());
  // 0.25 s is just past the delay of 0.2 s.
  world.RunSeconds(0.25);
  EXPECT_TRUE(weapon->gameObject()->activeSelf());
  // The machine is ticking: the weapon is equipped and the player stands ready.
  EXPECT_TRUE(world.RunUntil([&] { return Current(player) == "Idle"; }, 128));

  // Initialising again changes nothing.
  player->Initialize();
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "is already initialised"));
  EXPECT_EQ(player->health->MaxValue(), 120.0f);
  // A second run of the merge would leave two modifiers here and bring the health to 140.
  EXPECT_EQ(player->StatsProvider()->GetStat(StatType::Health)->modifiers.size(), 1u);
}

TEST_F(PlayerActorTest, AnotherWeaponEquippedWhileThePlayerLivesAddsItsStatsOnTop) {
  // Answers with whatever `equipped` holds and accepts any name as a weapon skin, so the text
  // passed to the event below does not choose the weapon.
  struct SkinInventory : Core::Weapons::IWeaponInventory {
    Core::Weapons::WeaponData* equipped = nullptr;
    Core::Weapons::WeaponData* GetEquippedWeaponData() override { return equipped; }
    bool IsWeaponSkin(const std::string&) override { return true; }
  } skins;
  Core::Weapons::IWeaponInventory::Instance = &skins;
  PlayerActor* player = Spawn();
  // Both values are read while the first weapon is equipped, so the checks below measure only what
  // the second one adds.
  const float damage = player->StatsProvider()->GetStat(StatType::AttackDamage)->Value();
  const float rate = player->StatsProvider()->GetStat(StatType::AttacksPerSecond)->Value();
  skins.equipped = Weapon("Cannon", {{StatType::AttackDamage, 30}, {StatType::ProjectileBounce, 1}});
  // The weapon data is set before the event, because the handler asks the inventory for the
  // equipped weapon.
  Core::Weapons::IWeaponInventory::OnItemEquipped.Invoke("cannon");
  ASSERT_EQ(player->weaponHolder->GetWeapon()->Data(), skins.equipped);
  EXPECT_EQ(player->StatsProvider()->GetStat(StatType::AttackDamage)->Value(), damage + 30);
  // Cannon brings no AttacksPerSecond, so an unchanged rate shows that equipping it did not take
  // away the first weapon's modifiers.
  EXPECT_EQ(player->StatsProvider()->GetStat(StatType::AttacksPerSecond)->Value(), rate);  // the old weapon's stay
  ASSERT_NE(player->StatsProvider()->GetStat(StatType::ProjectileBounce), nullptr);
  EXPECT_EQ(player->StatsProvider()->GetStat(StatType::ProjectileBounce)->Value(), 1.0f);
  // Health was read at the start only.
  EXPECT_EQ(player->health->MaxValue(), 100.0f);
}

// An item collects the bonus of each listed rarity from Common up to its own, lowest first, and
// ends with the modifier for its level.
TEST_F(PlayerActorTest, ItemModifiersComeInLadderOrderThenTheLevelModifier) {
  struct Case {
    const char* what;
    std::vector<IInventoryItemsStats::EquippedItem> items;
    std::vector<std::string> expected;
  };
  // Everything but the flag is filled in, so only hasData can be the reason this item is left out.
  // It must not add its level modifier either.
  auto noData = FakeInventory::Item(R::Rare, 2, StatType::AttackDamage);
  noData.hasData = false;
  auto unlisted = FakeInventory::Item(R::Rare, 1, StatType::AttackDamage);
  unlisted.rarityStats = {{R::Common, StatType::Health}};  // lists no stat for Uncommon and Rare
  // Epic_2 at level 3 as an example: the ladder up to it passes Common, Uncommon, Rare and Epic,
  // which give the first four texts; Epic_1 and Epic_2 have no listed stat and add nothing; the
  // level adds 5 * 3 = 15. Two equal items give the whole sequence twice, since nothing is merged.
  const Case cases[] = {
      {"nothing equipped", {}, {}},
      {"Common", {FakeInventory::Item(R::Common, 1, StatType::AttackDamage)}, {"1:1:50.00", "30:1:5.00"}},
      {"Epic_2 at level 3 with Flat 5",
       {FakeInventory::Item(R::Epic_2, 3, StatType::AttackDamage)},
       {"1:1:50.00", "2:1:5.00", "25:2:1.10", "5:1:0.02", "30:1:15.00"}},
      {"Multiplier 1.1 at level 3", {FakeInventory::Item(R::Common, 3, StatType::Health)}, {"1:1:50.00", "1:2:1.30"}},
      {"Legendary_3 also takes Legendary",
       {FakeInventory::Item(R::Legendary_3, 1, StatType::AttackDamage)},
       {"1:1:50.00", "2:1:5.00", "25:2:1.10", "5:1:0.02", "30:2:1.20", "30:1:5.00"}},
      {"duplicates count",
       {FakeInventory::Item(R::Rare, 1, StatType::AttackDamage), FakeInventory::Item(R::Rare, 1, StatType::AttackDamage)},
       {"1:1:50.00", "2:1:5.00", "25:2:1.10", "30:1:5.00", "1:1:50.00", "2:1:5.00", "25:2:1.10", "30:1:5.00"}},
      {"a rarity without a listed stat adds nothing", {unlisted}, {"1:1:50.00", "30:1:5.00"}},
      {"an item without an entry adds nothing", {noData, FakeInventory::Item(R::Common, 2, StatType::AttackDamage)},
       {"1:1:50.00", "30:1:10.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    inventory.equipped = c.items;
    std::vector<std::string> got;
    // The inventory is passed in directly, so neither a player nor a registered Instance is
    // needed.
    for (const StatModifier& m : Core::Characters::ActorInventoryItemsProvider::CollectModifiers(inventory)) got.push_back(Text(m));
    EXPECT_EQ(got, c.expected);
  }
  // The exact value of the scaled multiplier.
  inventory.equipped = {FakeInventory::Item(R::Common, 3, StatType::Health)};
  // The level modifier comes last, so back() picks it. The text compared above is rounded to two
  // decimals and would let a small error pass.
  EXPECT_NEAR(Core::Characters::ActorInventoryItemsProvider::CollectModifiers(inventory).back().value, 1.3f, 1e-6f);
  // Comes from the case with the item without an entry: it is skipped, but not silently.
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "has no catalogue entry"));
}

TEST_F(PlayerActorTest, LevelStartAddsItemsThenTalentsOnTopOfBaseAndWeapon) {
  PlayerActor* player = Spawn();
  std::vector<std::pair<StatType, float>> before;
  // Pairs in list order, so the comparison below also fails if a call adds a stat or reorders
  // them, not just when a value changes.
  for (const auto& s : player->StatsProvider()->GetAllStats()) before.emplace_back(s->type, s->Value());

  // Without the meta game (or with nothing equipped or bought) the stats stay base plus weapon.
  player->TryAddAdditionalStats();
  IInventoryItemsStats::Instance = &inventory;
  ITalentsStats::Instance = &talents;
  player->TryAddAdditionalStats();
  std::vector<std::pair<StatType, float>> after;
  for (const auto& s : player->StatsProvider()->GetAllStats()) after.emplace_back(s->type, s->Value());
  EXPECT_EQ(after, before);

  // Uncommon collects Common and Uncommon: Health +50 and Armor +5. Level 2 adds 5 * 2 = 10 to
  // AttackDamage.
  inventory.equipped = {FakeInventory::Item(R::Uncommon, 2, StatType::AttackDamage)};
  talents.modifiers = {Flat(StatType::AttackDamage, 2, "talent"), Mult(StatType::Health, 1.05f, "talent"),
                       Flat(StatType::Armor, 3, "talent")};
  std::vector<std::string> order;
  // Listens only to the stats that exist now. Armor is created during the call, so it has no
  // listener and its two changes are missing from the expected order.
  for (const auto& s : player->StatsProvider()->GetAllStats()) {
    subs += s->OnValueChange.Subscribe([&order, type = s->type](Stat&, float) { order.push_back(std::to_string(static_cast<int>(type))); });
  }
  const float damage = player->StatsProvider()->GetStat(StatType::AttackDamage)->Value();
  player->TryAddAdditionalStats();
  // Items first (Common Health, Uncommon Armor made at 0, level damage), then the talents.
  EXPECT_EQ(order, (std::vector<std::string>{"1", "30", "30", "1"}));
  // 10 from the item's level and 2 from the talent.
  EXPECT_EQ(player->StatsProvider()->GetStat(StatType::AttackDamage)->Value(), damage + 10 + 2);
  // Flat values are summed before the multiplier applies: (100 + 50) * 1.05 = 157.5. Multiplying
  // first would give 155.
  EXPECT_NEAR(player->StatsProvider()->GetStat(StatType::Health)->Value(), (100 + 50) * 1.05f, 1e-3f);
  ASSERT_NE(player->StatsProvider()->GetStat(StatType::Armor), nullptr);
  // Created at 0, then 5 from the item and 3 from the talent.
  EXPECT_EQ(player->StatsProvider()->GetStat(StatType::Armor)->Value(), 8.0f);
  EXPECT_EQ(player->health->MaxValue(), 100.0f);  // the health took its maximum at Initialize

  // A second call adds everything again.
  player->TryAddAdditionalStats();
  // The call does not remember that it ran or remove what it added, so a caller has to make it
  // once for each level start.
  EXPECT_EQ(player->StatsProvider()->GetStat(StatType::AttackDamage)->Value(), damage + 2 * (10 + 2));
  EXPECT_EQ(player->StatsProvider()->GetStat(StatType::Armor)->Value(), 16.0f);
}

TEST_F(PlayerActorTest, HitsTakeWholeDamageAndThePlayerNeverDiesAsAnActor) {
  PlayerActor* player = Spawn();
  int deaths = 0, detections = 0;
  std::vector<float> healthAtHit;
  subs += player->OnDeath().Subscribe([&](auto&) { ++deaths; });
  subs += player->OnDetectionAvailable().Subscribe([&](auto&, bool) { ++detections; });
  // Health is read inside the handler, which pins the order: the damage is applied before the hit
  // is announced.
  subs += player->OnHit().Subscribe([&](auto& who, auto&) {
    // The actor has several base classes, and the address of its IDamageable part can differ from
    // its own, so the cast is needed for a fair comparison.
    EXPECT_EQ(&who, static_cast<Core::Characters::Interactions::Damageable::IDamageable*>(player));
    healthAtHit.push_back(player->health->Value());
  });
  // Starting from 100: 7.9 counts as 7 and leaves 93; -0.5 neither hurts nor heals; 500 stops at 0
  // instead of going below; 3 changes nothing at 0 but is still announced as a hit.
  for (float d : {7.9f, -0.5f, 500.0f, 3.0f}) {
    Core::Characters::Interactions::Damageable::DamageData hit(nullptr, d);
    player->HandleDamage(hit);
  }
  EXPECT_EQ(healthAtHit, (std::vector<float>{93, 93, 0, 0}));
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(detections, 0);
  // Zero health is not death here. Code that has to notice a beaten player must look at the
  // health, because neither IsDead() nor OnDeath() will tell it.
  EXPECT_FALSE(player->IsDead());

  // What the state graphs and attackers read of it.
  EXPECT_EQ(player->Type(), Core::Characters::ActorType::Player);
  EXPECT_EQ(player->Owner(), player->transform());
  EXPECT_EQ(player->GetInteractionPoint(), player->transform());
  EXPECT_EQ(player->WeaponProvider(), player->weaponHolder.Get());
  EXPECT_EQ(player->HealthProvider(), player->health.Get());
  EXPECT_EQ(player->AnimationProvider(), player->animationPlayer.Get());
  EXPECT_EQ(player->AnimatorStateReader(), player->animationPlayer.Get());
  // Filled in by the call. The last check makes sure that the reader sits on the same object as
  // the animation player.
  Core::Animations::ICombatAnimationEventsReader* reader = nullptr;
  EXPECT_TRUE(player->TryGetAnimationEventsReader(reader));
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(dynamic_cast<engine::Component*>(reader)->gameObject(), player->animationPlayer->gameObject());
}

}  // namespace
}  // namespace player_test
