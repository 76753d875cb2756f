#pragma once
// Registers the screens' data assets and components (the menu and its tabs, the level and stage
// bars, the settings, the toasts, the rate-us flow and the widgets) so content files can name
// them. The host calls it before content is loaded.

namespace Screens {

void RegisterContentTypes();

}  // namespace Screens
