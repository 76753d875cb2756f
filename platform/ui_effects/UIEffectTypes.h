#pragma once
// Makes the UI effect components known to content files ("$type": "UIEffects.Shine", or the
// short "Shine"). The host calls it once before content is loaded.

namespace ui_effects {

void RegisterTypes();

}  // namespace ui_effects
