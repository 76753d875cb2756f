/*
 * Registers the UI effect components with the engine's TypeRegistry, and nothing besides them.
 */
#include "platform/ui_effects/UIEffectTypes.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/ui_effects/Gradient.h"
#include "platform/ui_effects/Grayscale.h"
#include "platform/ui_effects/Shine.h"
#include "platform/ui_effects/Transition.h"
#include "platform/ui_effects/Unmask.h"

namespace ui_effects {

// Lists the same components as UIEffectsLibrary::Register, so a new effect has to be added in both
// places to be known by either route.
void RegisterTypes() {
  engine::TypeRegistry::RegisterComponent<Gradient>();
  engine::TypeRegistry::RegisterComponent<Shine>();
  engine::TypeRegistry::RegisterComponent<Transition>();
  engine::TypeRegistry::RegisterComponent<Grayscale>();
  engine::TypeRegistry::RegisterComponent<Unmask>();
  engine::TypeRegistry::RegisterComponent<UnmaskRaycastFilter>();
}

}  // namespace ui_effects
