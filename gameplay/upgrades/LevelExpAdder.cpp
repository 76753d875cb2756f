/*
 * Publishes addValue on a static event, so the component needs no reference to the receiver.
 */
#include "gameplay/upgrades/LevelExpAdder.h"

#include "gameplay/upgrades/LevelExpProvider.h"

void LevelExpAdder::AddExp() { LevelExpProvider::ExpAddRequest(addValue); }
