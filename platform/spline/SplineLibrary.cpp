/*
 * Registers the tweening library on each call, then adds the Spline component behind a guard keyed
 * "spline", so repeated calls are harmless.
 */
#include "platform/spline/SplineLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/spline/Spline.h"
#include "platform/tween/TweenLibrary.h"

namespace spline {

void SplineLibrary::Register() {
  tween::TweenLibrary::Register();
  if (!engine::Libraries::FirstRegistration("spline")) return;
  engine::TypeRegistry::RegisterComponent<Spline>();
}

}  // namespace spline
