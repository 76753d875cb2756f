/*
 * Runs a chain from its list of units and the flat list of their parts, both front first and kept
 * in step by AddUnit and DropFromLists. A unit leaves through DropFromLists whether it dies, is
 * set aside or is destroyed. One routine handle holds either the forward or the backward movement,
 * while a second routine closes the gap after a death. Contact with the player disables the chain,
 * a revive runs it backwards and then lifts that disabling, and enough unit deaths end it for
 * good.
 */
#include "gameplay/chains/ChainUnitsController.h"

#include <algorithm>

#include "gameplay/chains/animations/ChainUnitAnimator.h"
#include "gameplay/chains/ChainSplineHelper.h"
#include "gameplay/chains/ChainUnitReviveHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

ChainUnitsController::ChainUnitsController() = default;

ChainUnitsController::~ChainUnitsController() = default;

void ChainUnitsController::Initialize(spline::Spline* splineValue, const ChainUnitsConfig* configValue,
                                      const engine::AnimationCurve& splineSpeedLimitsCurve) {
  config = configValue;
  spline = splineValue;
  // The movement gets a pointer to this copy, so the caller's curve need not outlive the call.
  speedCurve = splineSpeedLimitsCurve;
  reviveHelper = std::make_unique<ChainUnitReviveHelper>(spline, this);
  if (auto* movement = splineMovement.Get())
    movement->Initialize(spline, config ? config->baseMoveSpeed : movement->baseMoveSpeed, &speedCurve);
  else
    engine::Debug::LogError("ChainUnitsController: the chain has no movement component; it cannot move.");
  EnableChainEffects();
  maxUnitsCount = config ? static_cast<int>(config->presets.size()) : 0;
}

bool ChainUnitsController::TryAddUnit(ChainUnit& unit) {
  if (!HasAvailablePlaceForUnit(unit)) return false;
  AddUnit(unit);
  return true;
}

bool ChainUnitsController::HasAvailablePlaceForUnit(const ChainUnit& unit) const {
  if (units.empty() || unitsParts.empty()) return true;
  if (!spline) return false;
  const float distance = ChainSplineHelper::GetDistanceOnPath(*spline, unitsParts.back()->CenterPoint()->position());
  // Units join at the back, so the last part's distance from the spline's start is taken as the
  // free room: a unit of length 4 fits at 4.5 but not at exactly 4.
  return unit.Lenght() < static_cast<double>(distance);
}

void ChainUnitsController::AddUnit(ChainUnit& unit) {
  units.push_back(&unit);
  for (ChainUnitPart* part : unit.UnitParts()) unitsParts.push_back(part);
  UnitLinks& link = links[&unit];
  link.death = unit.OnDeath.Subscribe([this](Unit& u) { Unit_OnDeath(u); });
  link.hit = unit.OnHit.Subscribe([this](Unit& u, IDamageData& d) { Unit_OnHit(u, d); });
  SubscribePlayerCollision(unit);
  link.destroyed = unit.OnDestroyed.Subscribe([this](ChainUnit& u) { Unit_OnDestroyed(u); });
  unit.SetDisabled(false);
  for (ChainUnitPart* part : unit.UnitParts()) {
    for (auto& effect : chainEffects)
      if (auto* e = effect.Get()) e->AddPart(part->Rotator());
    if (auto* tail = tailEffect.Get()) tail->AddPart(part->transform());
  }
}

void ChainUnitsController::SubscribePlayerCollision(ChainUnit& unit) {
  // Assigning replaces an earlier subscription, so a unit is never subscribed twice.
  links[&unit].collision = unit.OnPlayerCollision.Subscribe([this](ChainUnit& u) { Unit_OnPlayerCollision(u); });
}

void ChainUnitsController::DropFromLists(ChainUnit& unit) {
  // The entry holds the unit's subscriptions, so after this the chain hears nothing from the unit
  // until AddUnit takes it in again.
  links.erase(&unit);
  for (ChainUnitPart* part : unit.UnitParts()) {
    for (auto& effect : chainEffects)
      if (auto* e = effect.Get()) e->RemovePart(part->Rotator());
    if (auto* tail = tailEffect.Get()) tail->RemovePart(part->transform());
  }
  const auto& parts = unit.UnitParts();
  for (size_t p = parts.size(); p-- > 0;) {
    auto it = std::find(unitsParts.begin(), unitsParts.end(), parts[p]);
    if (it != unitsParts.end()) unitsParts.erase(it);
  }
  auto it = std::find(units.begin(), units.end(), &unit);
  if (it != units.end()) units.erase(it);
}

void ChainUnitsController::RemoveUnit(ChainUnit& unit) { DropFromLists(unit); }

void ChainUnitsController::Unit_OnHit(Unit& unit, IDamageData& damageData) {
  if (isUntouchableStatus) return;
  if (static_cast<int>(units.size()) <= untouchableUnitsCount) return;
  ChainUnit* target = static_cast<ChainUnit*>(&unit);
  // Head and tail pass their hits to the neighbour: in a chain of five, a hit on index 0 damages
  // index 1 and one on index 4 damages index 3.
  if (target == units.front()) target = units[1];
  else if (target == units.back()) target = units[units.size() - 2];
  if (auto* d = target->Damageable()) d->HandleDamage(damageData);
}

void ChainUnitsController::Unit_OnDeath(Unit& deadUnit) {
  auto& unit = static_cast<ChainUnit&>(deadUnit);
  auto it = links.find(&unit);
  if (it != links.end()) {
    // A unit already counted must not report its death or pass on hits again.
    it->second.death.Reset();
    it->second.hit.Reset();
  }
  const int oldCount = deadUnitsCount++;
  // oldCount is the number of deaths before this one: with 10 listed units and a minUnitsCount of
  // 1, the limit is 9 and the tenth death ends the chain.
  if (oldCount >= maxUnitsCount - minUnitsCount) {
    // The unit whose death ends the chain leaves the lists too (disabled, not marked dead), so
    // nothing moves or shapes it afterwards.
    DropFromLists(unit);
    unit.SetDisabled(true);
    for (ChainUnitPart* part : unit.UnitParts()) part->DisableEffects();
    InvokeChainDeath();
    return;
  }
  RemoveUnit(unit);
  unit.SetDead(true);
  // Forward movement pauses while the gap closes, so the two routines do not both place the parts.
  UpdateUnitsPosition([this] { DisableMovement(); }, [this] { EnableMovement(); });
}

void ChainUnitsController::Unit_OnDestroyed(ChainUnit& unit) {
  // Called from the unit's destruction: it leaves every list, so no pointer to it remains.
  DropFromLists(unit);
}

void ChainUnitsController::UpdateUnitsPosition(std::function<void()> onStartCallback,
                                               std::function<void()> onEndCallback) {
  // Neither callback runs in these states, so a death leaves a stopped chain or a backward run as
  // it is.
  if (isDisabled || isReviving) return;
  if (onStartCallback) onStartCallback();
  // A further death during a closing restarts the delay and the time; the stopped routine never
  // reaches its callback, so movement resumes once, after the last closing.
  engine::StopRoutine(updateUnitsPositionRoutine);
  updateUnitsPositionRoutine = engine::StartRoutine(UpdateUnitsPositionRoutine(std::move(onEndCallback)), this);
}

engine::Routine ChainUnitsController::UpdateUnitsPositionRoutine(std::function<void()> onEndCallback) {
  co_await engine::WaitForSeconds(updateUnitsPositionDelay);
  float elapsed = 0.0f;
  // A frame's time is added after its step: with a time of 0.5 s and frames of 0.25 s the parts
  // are adjusted twice.
  while (elapsed < updateUnitsPositionTime) {
    if (auto* movement = splineMovement.Get()) movement->UpdatePartsPositionsFromEnd(unitsParts);
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  if (onEndCallback) onEndCallback();
}

ChainUnitAnimator* ChainUnitsController::HeadAnimator() const {
  return unitsParts.empty() || !unitsParts.front() ? nullptr : unitsParts.front()->GetComponent<ChainUnitAnimator>();
}

void ChainUnitsController::InvokeChainDeath() {
  isDead = true;
  for (ChainUnit* unit : units) {
    // The destroyed subscription is kept, so these units still leave the lists when their objects
    // go.
    auto it = links.find(unit);
    if (it != links.end()) {
      it->second.death.Reset();
      it->second.hit.Reset();
      it->second.collision.Reset();
    }
    unit->SetDisabled(true);
    for (ChainUnitPart* part : unit->UnitParts()) part->DisableEffects();
  }
  if (ChainUnitAnimator* animator = HeadAnimator()) animator->PlayDeathAnimation();
  DisableChain(ControllerSource, false);
  OnDeath.Invoke(*this);
}

void ChainUnitsController::Unit_OnPlayerCollision(ChainUnit& collidedUnit) {
  auto it = links.find(&collidedUnit);
  // Cut so that the same unit's contact is reported once; OnReviveEnd subscribes the head again.
  if (it != links.end()) it->second.collision.Reset();
  DisableChain(ControllerSource, false);
  if (ChainUnitAnimator* animator = HeadAnimator()) animator->PlayAttackAnimation();
  OnPlayerCollision.Invoke(*this);
}

void ChainUnitsController::DisableChain(std::string_view source, bool isUntouchable) {
  // When the chain is already disabled, the handle may hold a revive's backward run, which is left
  // going.
  if (!isDisabled) {
    engine::StopRoutine(movementRoutine);
    movementRoutine = {};
  }
  DisablePartsEffects();
  DisableChainEffects();
  isUntouchableStatus = isUntouchable;
  isDisabled = true;
  // Each call adds an entry, and the chain stays disabled until no source is left: disabled by A
  // and B, EnableChain(A) changes nothing but this list.
  disableChainSources.emplace_back(source);
}

void ChainUnitsController::RemoveDisableChainSource(std::string_view source) {
  std::erase_if(disableChainSources, [source](const std::string& s) { return s == source; });
}

void ChainUnitsController::EnableChain(std::string_view source) {
  RemoveDisableChainSource(source);
  if (HasDisableChainSource()) return;
  isDisabled = false;
  isUntouchableStatus = false;
  EnableMovement();
  EnablePartsEffects();
  EnableChainEffects();
}

void ChainUnitsController::EnableMovement() {
  if (isDisabled) return;
  // Stopping the old routine first keeps two of them from moving the chain in the same frame.
  engine::StopRoutine(movementRoutine);
  movementRoutine = engine::StartRoutine(MovementRoutine(), this);
}

void ChainUnitsController::DisableMovement() {
  if (isDisabled) return;
  engine::StopRoutine(movementRoutine);
  movementRoutine = {};
}

engine::Routine ChainUnitsController::MovementRoutine() {
  while (true) {
    if (auto* movement = splineMovement.Get()) movement->MoveChain(unitsParts);
    co_await engine::NextFrame();
  }
}

void ChainUnitsController::EnablePartsEffects() {
  for (ChainUnitPart* part : unitsParts) part->EnableEffects();
}

void ChainUnitsController::DisablePartsEffects() {
  for (ChainUnitPart* part : unitsParts) part->DisableEffects();
}

void ChainUnitsController::EnableChainEffects() {
  for (auto& effect : chainEffects)
    if (auto* e = effect.Get()) e->Enable();
}

void ChainUnitsController::DisableChainEffects() {
  for (auto& effect : chainEffects)
    if (auto* e = effect.Get()) e->Disable();
}

void ChainUnitsController::OnRevive() {
  if (isDead) {
    engine::Debug::Log("ChainUnitsController: a dead chain is not revived.");
    return;
  }
  if (!config) return;
  isReviving = true;
  MoveBackwards(config->backwardMoveSpeed, config->backwardMoveSpeedDuration);
  // A second revive replaces the pending end, so the end is timed from the newest run.
  reviveEndCall.Kill();
  reviveEndCall = tween::DelayedCall(config->backwardMoveSpeedDuration, [this] { OnReviveEnd(); }).SetTarget(this);
}

void ChainUnitsController::MoveBackwards(float moveSpeed, float moveDuration) {
  engine::StopRoutine(movementRoutine);
  // The backward run replaces any gap closing: its spacing closes gaps itself, and the closing's
  // end must not restart the forward movement in the middle of the run.
  engine::StopRoutine(updateUnitsPositionRoutine);
  updateUnitsPositionRoutine = {};
  // Started directly and not through EnableMovement, which does nothing while the chain is
  // disabled, as it is after the player's contact.
  movementRoutine = engine::StartRoutine(BackwardRoutine(moveDuration), this);
  if (auto* movement = splineMovement.Get()) movement->SetTemporaryMoveSpeed(moveSpeed, moveDuration, 1000.0f);
}

engine::Routine ChainUnitsController::BackwardRoutine(float moveDuration) {
  float elapsed = 0.0f;
  while (elapsed < moveDuration) {
    if (auto* movement = splineMovement.Get()) movement->MoveChainBackwards(unitsParts);
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
}

void ChainUnitsController::OnReviveEnd() {
  isReviving = false;
  if (isDead || units.empty()) return;
  // Subscribed before the helper starts, because with no unit waiting it raises the event in its
  // first step, inside the OnReviveEnd call below.
  reviveCompleted = reviveHelper->OnReviveCompleted.Subscribe([this] { ReviveHelper_OnReviveCompleted(); });
  SubscribePlayerCollision(*units.front());
  reviveHelper->OnReviveStart(units);
  reviveHelper->OnReviveEnd();
  EnableChain(ControllerSource);
  for (ChainUnit* unit : units)
    for (ChainUnitPart* part : unit->UnitParts()) part->EnableEffects();
}

void ChainUnitsController::ReviveHelper_OnReviveCompleted() {
  reviveCompleted.Reset();
  OnRevived.Invoke(*this);
}

void ChainUnitsController::OnDestroy() {
  // Units destroyed after the controller then no longer call into it; the delayed call also holds
  // this object and must not fire once it is gone.
  links.clear();
  reviveEndCall.Kill();
}
