/*
 * Adds Spline to the type registry, with no guard of its own against repeats.
 */
#include "platform/spline/SplineTypes.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/spline/Spline.h"

namespace spline {

void RegisterTypes() { engine::TypeRegistry::RegisterComponent<Spline>(); }

}  // namespace spline
