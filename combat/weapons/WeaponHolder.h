#pragma once
// Holds an actor's one weapon. Initialize(stats) equips the default weapon (useDefaultWeapon) or
// the inventory's (the first equipped weapon item, else the default). Equipping instantiates the
// weapon's model, initialises it with the actor's stats (a ranged weapon also gets the actor's
// muzzle points), deactivates it, then SetWeapon: the old weapon is announced removed and
// destroyed, the new one is parented under the first slot of its hand type with the data's local
// pose, announced added, and its object is activated 0.2 s of game time later (never once it is
// destroyed or replaced).
//
// Weapon-skin items equipped in the inventory switch to the inventory's weapon; unequipped ones
// fall back to the default weapon. Other items leave the weapon alone. The holder listens from
// its creation to its destruction.
#include <string>
#include <string_view>
#include <vector>

#include "combat/stats/IStatsProvider.h"
#include "combat/weapons/IWeaponProvider.h"
#include "combat/weapons/ProjectilesSpawnHelper.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "combat/weapons/WeaponSlot.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/tween/Tween.h"

namespace Core::Weapons {

class WeaponHolder : public engine::Behaviour, public IWeaponProvider {
 public:
  static constexpr std::string_view TypeName = "Core.Weapons.WeaponHolder";
  /// The delay before a new weapon's model is shown, in seconds of game time.
  static constexpr float kActivationDelay = 0.2f;

  bool useDefaultWeapon = false;
  WeaponData* defaultWeaponData = nullptr;
  engine::Ref<engine::Transform> model;
  std::vector<engine::Ref<WeaponSlot>> slots;
  engine::Ref<ProjectilesSpawnHelper> projectilesSpawnHelper;

  WeaponHolder() = default;

  void Initialize(Core::Stats::IStatsProvider* statsProvider);
  void SetDefaultWeapon();
  void SetWeaponFromInventory();
  void SetupWeapon(Weapon* weapon, WeaponData* data);
  void RemoveWeapon();

  engine::Event<Weapon&>& OnWeaponAdded() override { return onWeaponAdded; }
  engine::Event<Weapon&>& OnWeaponRemoved() override { return onWeaponRemoved; }
  Weapon* GetWeapon() override { return weapon.Get(); }
  void SetWeapon(Weapon* weapon) override;

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("useDefaultWeapon", useDefaultWeapon);
    v("defaultWeaponData", defaultWeaponData);
    v("model", model);
    v("slots", slots);
    v("projectilesSpawnHelper", projectilesSpawnHelper);
  }

 private:
  void Equip(WeaponData* data);
  void AddWeapon(Weapon* weapon);
  void EquipWeapon(Weapon* weapon);
  void OnItemEquipped(const std::string& uniqueID);
  void OnItemUnequipped(const std::string& uniqueID);

  engine::Event<Weapon&> onWeaponAdded;
  engine::Event<Weapon&> onWeaponRemoved;
  engine::Ref<Weapon> weapon;
  Core::Stats::IStatsProvider* statsProvider = nullptr;
  tween::Tween activation;
  engine::Subscription equipped;
  engine::Subscription unequipped;
};

}  // namespace Core::Weapons
