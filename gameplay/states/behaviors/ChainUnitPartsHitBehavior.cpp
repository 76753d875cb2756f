#include "gameplay/states/behaviors/ChainUnitPartsHitBehavior.h"

#include <algorithm>

#include "gameplay/states/ContextBinding.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitPartsHitBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<IUnit>(stateMachine);
  // Subscribed as the machine is set up, so that the first hit (in the middle of play) makes no
  // subscriptions; an entry subscribes again only when the parts have changed by then.
  Listen();
}

void ChainUnitPartsHitBehavior::OnEnter() {
  canExit = true;
  entered = true;
  Listen();
}

// The parts' hit subscriptions are made once and kept across entries while the unit has the
// same parts (a unit enters and leaves this state on every hit); outside the state the handlers
// do nothing.
void ChainUnitPartsHitBehavior::Listen() {
  if (!chainUnit) {
    partHits.Reset();
    subscribedParts.clear();
    return;
  }
  const auto& parts = chainUnit->UnitParts();
  if (subscribedParts.size() == parts.size() &&
      std::equal(parts.begin(), parts.end(), subscribedParts.begin(),
                 [](const ChainUnitPart* part, const engine::Ref<ChainUnitPart>& held) { return held.Get() == part; }))
    return;
  partHits.Reset();
  subscribedParts.clear();
  for (ChainUnitPart* part : parts) subscribedParts.emplace_back(part);
  for (ChainUnitPart* part : parts)
    partHits += part->OnHit.Subscribe([this](ChainUnitPart&, Unit::IDamageData& data) {
      if (entered) chainUnit->InvokeOnHit(data);
    });
}

void ChainUnitPartsHitBehavior::OnExit() { entered = false; }

}  // namespace Core::Characters::States::Behaviors::Combat
