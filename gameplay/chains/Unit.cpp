/*
 * Passes frame ticks to the state machine and raises the unit's events with the unit as first
 * argument.
 */
#include "gameplay/chains/Unit.h"

#include "gameplay/states/UnitStateMachine.h"

void Unit::Initialize() {
  if (auto* machine = stateMachine.Get()) machine->Initialize(this);
  // Set even without a machine; the ticks then do nothing.
  isInitialized = true;
}

void Unit::InvokeOnDeath() { OnDeath.Invoke(*this); }

void Unit::InvokeOnHit(IDamageData& damageData) { OnHit.Invoke(*this, damageData); }

void Unit::Update() {
  if (!isInitialized) return;
  if (auto* machine = stateMachine.Get()) machine->ManualUpdate();
}

void Unit::LateUpdate() {
  if (!isInitialized) return;
  if (auto* machine = stateMachine.Get()) machine->ManualLateUpdate();
}
