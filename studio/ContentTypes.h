#pragma once
// The studio packages' content types (the promotion and invite windows and managers, the menu
// tile, the adaptive performance controller) and their start-up hooks.

namespace Wexlor {

/// Registers every studio component type and the packages' reset handlers (called by the host
/// before content loads).
void RegisterContentTypes();

/// The hooks that run once the first scene has loaded: notifications, cross-promotion and the
/// community invite.
void AfterFirstScene();

}  // namespace Wexlor
