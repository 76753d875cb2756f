/*
 * Registers the camera rig library and then, behind a first-time check, the UI effect components.
 */
#include "platform/ui_effects/UIEffectsLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/camera_rig/CameraRigLibrary.h"
#include "platform/ui_effects/Gradient.h"
#include "platform/ui_effects/Grayscale.h"
#include "platform/ui_effects/Shine.h"
#include "platform/ui_effects/Transition.h"
#include "platform/ui_effects/Unmask.h"

namespace ui_effects {

void UIEffectsLibrary::Register() {
  // Stands ahead of the check below, so it runs on every call and the lower library comes first.
  camera_rig::CameraRigLibrary::Register();
  // A false answer skips all the component registrations that follow.
  if (!engine::Libraries::FirstRegistration("ui_effects")) return;
  engine::TypeRegistry::RegisterComponent<Gradient>();
  engine::TypeRegistry::RegisterComponent<Shine>();
  engine::TypeRegistry::RegisterComponent<Transition>();
  engine::TypeRegistry::RegisterComponent<Grayscale>();
  engine::TypeRegistry::RegisterComponent<Unmask>();
  engine::TypeRegistry::RegisterComponent<UnmaskRaycastFilter>();
}

}  // namespace ui_effects
