#pragma once
// The combat's registration (see platform/engine/Libraries.h): its content types (stats and the
// stat catalogue, hit records' catalogue, health and hit parts, detection, projectiles, their
// attributes and muzzle presets) and the reset of its published tables. Registers the core (and
// every library below it) first.

struct CombatLibrary {
  static void Register();
};
