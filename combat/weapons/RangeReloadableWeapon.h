#pragma once
// A weapon kind kept for the weapon family's names: it has no members and nothing uses it
// (reloading range weapons are RangeWeapon, through IReloadableWeapon).

namespace Core::Weapons {

class RangeReloadableWeapon {};

}  // namespace Core::Weapons
