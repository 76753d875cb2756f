#pragma once
// Puts a model of the equipped weapon in the inventory character's hand and plays the idle pose
// that goes with it. On creation it takes the first equipped item of type Weapon and shows it,
// or plays the unarmed idle when there is none; then it follows the inventory's equip and unequip
// events until destroyed. Only items whose catalogue entry is a weapon skin change anything: an
// equip replaces the model under weaponParent at once (placed at the template's spawnPosition,
// spawnRotation in degrees and spawnScale) and plays its idleAnimationData; an unequip plays the
// unarmed idle and removes the model. The model goes with the preview. An entry without a model
// template, or an item without a catalogue entry, is logged as a content error and changes
// nothing.
#include <string>
#include <string_view>

#include "combat/animations/AnimationData.h"
#include "combat/animations/AnimationPlayer.h"
#include "meta/inventory/preview/InventoryWeapon.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"

namespace Core::InventorySystem::Inventory {

class InventoryWeaponPreview : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryWeaponPreview";

  /// Where the weapon model goes (the character's hand).
  engine::Ref<engine::Transform> weaponParent;
  engine::Ref<Core::Animations::AnimationPlayer> animationPlayer;
  /// The idle pose without a weapon.
  Core::Animations::AnimationData idleAnimationData;

  /// The weapon model shown now, or null.
  InventoryWeapon* Weapon() const { return weapon.Get(); }

  void SetEquippedItems();
  void EquipItem(const std::string& uniqueID);
  void UnequipItem(const std::string& uniqueID);
  void UpdateSkinPart(const InventoryWeapon* weaponPrefab);

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("weaponParent", weaponParent);
    v("animationPlayer", animationPlayer);
    v("idleAnimationData", idleAnimationData);
  }

 private:
  void Play(const Core::Animations::AnimationData& data);
  void RemoveWeapon();

  engine::Ref<InventoryWeapon> weapon;
  engine::Subscription equipped;
  engine::Subscription unequipped;
};

}  // namespace Core::InventorySystem::Inventory
