#include "platform/haptics/HapticsLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/World.h"
#include "platform/haptics/Haptics.h"
#include "platform/ui_effects/UIEffectsLibrary.h"

namespace haptics {

void HapticsLibrary::Register() {
  ui_effects::UIEffectsLibrary::Register();
  if (!engine::Libraries::FirstRegistration("haptics")) return;
  engine::World::AddResetHandler([] { Haptics::Reset(); });
}

}  // namespace haptics
