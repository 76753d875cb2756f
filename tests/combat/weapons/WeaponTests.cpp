// The ranged weapon's fire-rate clock and ammunition, and the holder's equipping.
#include <gtest/gtest.h>

#include "combat/weapons/IWeaponInventory.h"
#include "combat/weapons/MeleeWeapon.h"
#include "combat/interactions/InteractionData.h"
#include "tests/combat/actors/ActorFixture.h"

namespace actors_test {
namespace {

using Core::Characters::Interactions::InteractionData;
using Core::Characters::Interactions::Damageable::DamageData;

// Tests share the world, the stats and the gun asset of ActorFixture, and read the weapon through
// the actor's holder rather than building one, so the holder's own equipping is exercised as well.
class WeaponTest : public ActorFixture {
 protected:
  // Builds an actor whose one state, "Still", is both the start state and the whole state list.
  // Begin runs before the return, so callers can read holder->GetWeapon() straight away.
  TestActor* Armed(float attacksPerSecond = 2.0f) {
    auto* s = State("Still");
    TestActor* a = MakeActor(s, {s}, attacksPerSecond);
    a->Begin();
    return a;
  }
  static void Attack(RangeWeapon* w) { w->Attack(InteractionData(w->transform(), nullptr), std::make_shared<DamageData>(nullptr, 1.0f)); }
  // Moves the clock to an absolute time in one step. Times must not go backwards within a test,
  // because the step is t minus the current time; asking for the current time again gives a step
  // of zero.
  void At(double t) { world.Step(t - engine::Time::timeAsDouble()); }
};

TEST_F(WeaponTest, TheFireRateClockFollowsTheStatAndTheReload) {
  TestActor* a = Armed();
  auto* w = dynamic_cast<RangeWeapon*>(a->holder->GetWeapon());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->AttacksPerSecond(), 2.0f);
  At(10.0);
  Attack(w);
  struct Probe {
    double t;
    bool can;
  } plain[] = {{10.25, false}, {10.49, false}, {10.5, true}, {11.0, true}};
  // At 2 attacks per second the pause is 1 / 2 = 0.5 s, so a shot at 10.0 blocks 10.25 and 10.49.
  // The bound is inclusive: 10.5 itself already allows the next shot.
  for (auto p : plain) {
    At(p.t);
    EXPECT_EQ(w->CanAttack(), p.can) << p.t;
  }
  // An upgrade during the pause shortens it at once.
  At(11.0);
  Attack(w);
  At(11.1);
  Core::Stats::Modifiers::StatModifier twice(StatType::AttacksPerSecond, 2.0f, Core::Stats::Modifiers::StatModifierType::Multiplier, "upgrade");
  // The shot at 11.0 would be ready again at 11.5. Doubling the rate to 4 per second makes the
  // pause 0.25 s, still counted from the shot, so 11.24 fails and 11.25 passes. A ready time fixed
  // at the moment of the shot would miss this.
  a->stats->AddModifier(twice);
  EXPECT_EQ(w->AttacksPerSecond(), 4.0f);
  At(11.24);
  EXPECT_FALSE(w->CanAttack());
  At(11.25);
  EXPECT_TRUE(w->CanAttack());
  // Reloading blocks the attack until the weapon's own ReloadTime has passed.
  w->Reload();
  EXPECT_FALSE(w->CanAttack());
  // The fire-rate pause is already over here, so the reload alone holds the weapon back. The extra
  // kDt carries the run past the 1 s mark instead of stopping on it.
  world.RunSeconds(1.0 + kDt);
  EXPECT_TRUE(w->CanAttack());
}

TEST_F(WeaponTest, AmmunitionCountsDownAnnouncesAndRefills) {
  TestActor* a = Armed();
  auto* w = dynamic_cast<RangeWeapon*>(a->holder->GetWeapon());
  EXPECT_EQ(w->AmmoCount(), RangeWeapon::kMaxAmmo);
  std::vector<std::string> seen;
  subs += w->OnAmmoCountChanged().Subscribe([&](Core::Weapons::IReloadableWeapon&, int n) { seen.push_back(std::to_string(n)); });
  subs += w->OnOutOfAmmo().Subscribe([&](Core::Weapons::IReloadableWeapon&) { seen.push_back("out"); });
  Attack(w);
  EXPECT_EQ(seen, (std::vector<std::string>{std::to_string(RangeWeapon::kMaxAmmo - 1)}));
  // A reload refills after the weapon's own ReloadTime (1 s), not the actor's.
  a->stats->AddStat(std::make_shared<Stat>(StatType::ReloadTime, 5.0f));
  seen.clear();
  w->Reload();
  EXPECT_TRUE(w->IsReloading());
  // 0.96875 s ends just before the 1 s reload and the next 0.0625 s brings the total to 1.03125 s,
  // just after it. The refill must fall between the two, and announces the full count once.
  world.RunSeconds(0.96875);
  EXPECT_TRUE(seen.empty());
  world.RunSeconds(0.0625);
  EXPECT_EQ(seen, (std::vector<std::string>{std::to_string(RangeWeapon::kMaxAmmo)}));
  EXPECT_FALSE(w->IsReloading());
}

TEST_F(WeaponTest, TheHolderEquipsInTheHandAndShowsTheModelLater) {
  TestActor* a = Armed();
  Core::Weapons::Weapon* w = a->holder->GetWeapon();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->transform()->parent()->gameObject()->name, "Hand");
  EXPECT_EQ(w->transform()->localPosition, gun->spawnPosition);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  // The model starts inactive and is switched on after a delay. These two runs bracket it: still
  // hidden at 0.1875 s, shown by 0.21875 s.
  world.RunSeconds(0.1875);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  world.RunSeconds(0.03125);
  EXPECT_TRUE(w->gameObject()->activeSelf());
}

/// An inventory whose equipped weapon and skins the test sets.
class FakeInventory : public Core::Weapons::IWeaponInventory {
 public:
  // Not owned, and null until a test sets it.
  WeaponData* equipped = nullptr;
  std::vector<std::string> skins;
  WeaponData* GetEquippedWeaponData() override { return equipped; }
  bool IsWeaponSkin(const std::string& id) override { return std::find(skins.begin(), skins.end(), id) != skins.end(); }
};

TEST_F(WeaponTest, SkinsSwitchTheWeaponOtherItemsDoNot) {
  FakeInventory inventory;
  // Instance is a static pointer to a local object, so it has to be set back to null before this
  // test returns.
  Core::Weapons::IWeaponInventory::Instance = &inventory;
  auto* other = Asset<WeaponData>("Blaster");
  other->id = "blaster";
  // Both weapons use the same prefabs, so the trace tells them apart by the id in their data.
  other->prefab = gun->prefab;
  other->projectilePrefab = gun->projectilePrefab;
  inventory.skins = {"skin1"};
  inventory.equipped = other;
  TestActor* a = Armed();  // uses the default weapon: the inventory is not asked at start
  EXPECT_EQ(a->holder->GetWeapon()->Data(), gun);
  std::vector<std::string> seen;
  subs += a->holder->OnWeaponRemoved().Subscribe([&](Core::Weapons::Weapon& w) { seen.push_back("removed " + w.Data()->id); });
  subs += a->holder->OnWeaponAdded().Subscribe([&](Core::Weapons::Weapon& w) { seen.push_back("added " + w.Data()->id); });
  // "armour" is not in the skins list, so IsWeaponSkin returns false and the holder keeps its
  // weapon.
  Core::Weapons::IWeaponInventory::OnItemEquipped.Invoke("armour");
  EXPECT_TRUE(seen.empty());
  Core::Weapons::IWeaponInventory::OnItemEquipped.Invoke("skin1");
  // Unequipping goes back to the default gun although inventory.equipped still points to the
  // blaster. In both switches the old weapon is announced as removed before the new one is added.
  Core::Weapons::IWeaponInventory::OnItemUnequipped.Invoke("skin1");
  EXPECT_EQ(seen, (std::vector<std::string>{"removed gun", "added blaster", "removed blaster", "added gun"}));
  // A replaced weapon's pending activation never reaches it, and the new one shows on time.
  world.RunSeconds(0.25);
  EXPECT_TRUE(a->holder->GetWeapon()->gameObject()->activeSelf());
  Core::Weapons::IWeaponInventory::Instance = nullptr;
}

TEST_F(WeaponTest, AWeaponDestroyedDuringItsReloadAnnouncesNothing) {
  TestActor* a = Armed();
  auto* w = dynamic_cast<RangeWeapon*>(a->holder->GetWeapon());
  TraceWeapon(w);
  bool ammo = false;
  subs += w->OnAmmoCountChanged().Subscribe([&](Core::Weapons::IReloadableWeapon&, int) { ammo = true; });
  w->Reload();
  world.RunSeconds(0.5);
  // Destroyed halfway through the 1 s reload. The following 1.0 s runs well past the moment it
  // would have finished, so a late callback would show up in trace or ammo. The pointer w must not
  // be used from here on.
  engine::Destroy(w->gameObject());
  world.RunSeconds(1.0);
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(ammo);
}

TEST_F(WeaponTest, TheMeleeWeaponIsInert) {
  // Built on the stack without an actor or holder: it keeps the data it is given but refuses to
  // attack.
  Core::Weapons::MeleeWeapon melee;
  melee.Initialize(gun, nullptr);
  EXPECT_EQ(melee.Data(), gun);
  EXPECT_FALSE(melee.CanAttack());
}

}  // namespace
}  // namespace actors_test
