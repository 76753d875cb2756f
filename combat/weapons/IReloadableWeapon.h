/*
 * Lets callers read the ammunition counts and request a reload, while listeners follow the weapon
 * through events that pass the weapon itself, so one handler can serve several.
 */
#pragma once
// A weapon with ammunition and a reload.
#include "platform/engine/Event.h"

namespace Core::Weapons {

class IReloadableWeapon {
 public:
  virtual ~IReloadableWeapon() = default;
  virtual engine::Event<IReloadableWeapon&, int>& OnAmmoCountChanged() = 0;
  virtual engine::Event<IReloadableWeapon&>& OnOutOfAmmo() = 0;
  virtual engine::Event<IReloadableWeapon&>& OnReloadStart() = 0;
  virtual engine::Event<IReloadableWeapon&>& OnReloadEnd() = 0;
  virtual int AmmoCount() const = 0;
  virtual int MaxAmmo() const = 0;
  virtual void Reload() = 0;
};

}  // namespace Core::Weapons
