/*
 * Ties AddExp to a unit's death, preferring the assigned unit over one on its own object.
 */
#include "gameplay/upgrades/OnUnitDeathLevelExpAdder.h"

void OnUnitDeathLevelExpAdder::OnCreated() {
  Unit* u = unit.Get();
  if (u == nullptr) u = gameObject()->GetComponent<Unit>();
  if (u == nullptr) return;
  death = u->OnDeath.Subscribe([this](Unit&) { AddExp(); });
}
