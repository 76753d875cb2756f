/*
 * Ties the pool's static records to the world reset, so copies from the old world are not handed
 * out afterwards.
 */
#include "platform/pool/PoolLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/spline/SplineLibrary.h"

namespace pool {

void PoolLibrary::Register() {
  spline::SplineLibrary::Register();
  if (!engine::Libraries::FirstRegistration("pool")) return;
  engine::World::AddResetHandler([] { ObjectPool::Reset(); });
}

}  // namespace pool
