/*
 * Keeps one pending destruction call; scheduling again cancels it and restarts the delay.
 */
#include "core/helpers/DestroyAfterTime.h"

#include "platform/engine/GameObject.h"

namespace Core::Helpers {

void DestroyAfterTime::DelayedDestroy() {
  call.Kill();
  call = tween::DelayedCall(time, [this] { engine::Destroy(gameObject()); }).SetTarget(this);
}

}  // namespace Core::Helpers
