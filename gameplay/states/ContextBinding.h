#pragma once
// How chain-unit behaviours and conditions bind to their unit: through an owner interface of the
// machine's context, then the ChainUnit component of that owner's transform. Null when the lookup
// failed (the machine has logged it); the asking part then does nothing.
#include "core/states/StateMachine.h"
#include "gameplay/chains/ChainUnit.h"

namespace Core::Characters::States {

template <class I>
ChainUnit* BindChainUnit(Core::States::StateMachine* machine) {
  I* owner = nullptr;
  if (!machine || !machine->TryGetFromContext(owner) || !owner->Owner()) return nullptr;
  return owner->Owner()->template GetComponent<ChainUnit>();
}

}  // namespace Core::Characters::States
