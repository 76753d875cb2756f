#pragma once
// A unit as the state machine's context sees it: the owner of the machine.
#include "core/states/StateParts.h"

class IUnit : public virtual Core::States::IStatesOwner {};
