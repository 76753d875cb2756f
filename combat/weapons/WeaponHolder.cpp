/*
 * One weapon at a time is held, chosen from the inventory or the default data. Equip makes and
 * initialises the instance, SetWeapon swaps it for the held one, and a delayed call makes it
 * visible. Inventory events run the same path again, so Initialize must come first to supply the
 * stats that each new weapon receives.
 */
#include "combat/weapons/WeaponHolder.h"

#include "combat/weapons/IWeaponInventory.h"
#include "combat/weapons/RangeWeapon.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"

namespace Core::Weapons {

void WeaponHolder::Awake() {
  // Both handlers capture this holder, so their subscriptions are kept and ended in OnDestroy.
  equipped = IWeaponInventory::OnItemEquipped.Subscribe([this](const std::string& id) { OnItemEquipped(id); });
  unequipped = IWeaponInventory::OnItemUnequipped.Subscribe([this](const std::string& id) { OnItemUnequipped(id); });
}

void WeaponHolder::OnDestroy() {
  equipped.Reset();
  unequipped.Reset();
  activation.Kill();
}

void WeaponHolder::Initialize(Core::Stats::IStatsProvider* stats) {
  statsProvider = stats;
  if (useDefaultWeapon) {
    SetDefaultWeapon();
  } else {
    SetWeaponFromInventory();
  }
}

void WeaponHolder::SetDefaultWeapon() { Equip(defaultWeaponData); }

void WeaponHolder::SetWeaponFromInventory() {
  WeaponData* data = IWeaponInventory::Instance ? IWeaponInventory::Instance->GetEquippedWeaponData() : nullptr;
  // No inventory and an inventory with nothing equipped end the same way, with the default weapon.
  if (!data) {
    SetDefaultWeapon();
    return;
  }
  Equip(data);
}

void WeaponHolder::Equip(WeaponData* data) {
  // Checked before SetWeapon removes anything, so a refused call leaves the held weapon as it was.
  if (!data || !data->prefab) {
    engine::Debug::LogError("WeaponHolder <" + gameObject()->name + "> has no weapon to equip.", gameObject());
    return;
  }
  Weapon* w = engine::Instantiate(data->prefab);
  SetupWeapon(w, data);
  // Kept inactive while it is parented and posed, until the delayed call in AddWeapon shows it.
  w->gameObject()->SetActive(false);
  SetWeapon(w);
}

void WeaponHolder::SetupWeapon(Weapon* w, WeaponData* data) {
  w->Initialize(data, statsProvider);
  // Must follow Initialize, because the spawner is built from the data and stats stored there.
  if (auto* range = dynamic_cast<RangeWeapon*>(w)) range->SetupProjectilesSpawner(projectilesSpawnHelper.Get());
}

void WeaponHolder::SetWeapon(Weapon* w) {
  RemoveWeapon();
  if (!w) return;
  AddWeapon(w);
  onWeaponAdded.Invoke(*w);
}

void WeaponHolder::RemoveWeapon() {
  Weapon* held = weapon.Get();
  if (!held) return;
  // Stops a pending activation from outliving the weapon it was meant for.
  activation.Kill();
  // Listeners are told before the destruction, while the weapon can still be used, for example to
  // unsubscribe from its events.
  onWeaponRemoved.Invoke(*held);
  engine::Destroy(held->gameObject());
  weapon = nullptr;
}

void WeaponHolder::AddWeapon(Weapon* w) {
  weapon = w;
  EquipWeapon(w);
  // Bound to the weapon (killed when it is destroyed) and to this holder (killed when the weapon
  // is replaced or the holder goes).
  engine::Ref<Weapon> shown(w);
  activation = tween::DelayedCall(kActivationDelay, [shown] {
                 if (Weapon* live = shown.Get()) live->gameObject()->SetActive(true);
               }).SetTarget(w->gameObject());
}

void WeaponHolder::EquipWeapon(Weapon* w) {
  WeaponData* data = w->Data();
  if (!data) return;
  WeaponSlot* slot = nullptr;
  for (auto& s : slots) {
    // Empty slot references are skipped, and the first slot of the right type wins if there are
    // several.
    if (s.Get() && s->type == data->slotType) {
      slot = s.Get();
      break;
    }
  }
  if (!slot) {
    engine::Debug::LogError("WeaponHolder <" + gameObject()->name + "> has no slot for weapon <" + data->id + ">.", gameObject());
    return;
  }
  engine::Transform* t = w->transform();
  // Parented first, because the position, angles and scale set next are local to the slot.
  t->SetParent(slot->transform(), false);
  t->localPosition = data->spawnPosition;
  t->SetLocalEulerAngles(data->spawnRotation);
  t->localScale = data->spawnScale;
}

void WeaponHolder::OnItemEquipped(const std::string& uniqueID) {
  // The event carries the id of whatever item was equipped, so items that are not weapon skins
  // leave the weapon alone.
  if (!IWeaponInventory::Instance || !IWeaponInventory::Instance->IsWeaponSkin(uniqueID)) return;
  RemoveWeapon();
  // The id only triggers the change; the weapon itself is whatever the inventory now reports as
  // equipped.
  SetWeaponFromInventory();
}

void WeaponHolder::OnItemUnequipped(const std::string& uniqueID) {
  if (!IWeaponInventory::Instance || !IWeaponInventory::Instance->IsWeaponSkin(uniqueID)) return;
  RemoveWeapon();
  SetDefaultWeapon();
}

}  // namespace Core::Weapons
