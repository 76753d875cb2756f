/*
 * Registers three component types that StudioLibrary::Register also lists, but adds none of its
 * reset handlers or start-up steps.
 */
#include "studio/ContentTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "studio/rate_popup/RatePopupAutoShower.h"
#include "studio/safe_area/SafeAreaLayout.h"
#include "studio/safe_area/SafeAreaVisualizer.h"

namespace Wexlor {

void RegisterContentTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<Features::RatePopup::RatePopupAutoShower>();
  TypeRegistry::RegisterComponent<Helpers::SafeAreaLayout>();
  TypeRegistry::RegisterComponent<Helpers::SafeAreaVisualizer>();
}

}  // namespace Wexlor
