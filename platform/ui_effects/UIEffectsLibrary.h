#pragma once
// The UI effects' registration (see platform/engine/Libraries.h): their components become known
// to content files ("$type": "UIEffects.Shine", or the short "Shine"). Registers the camera rig
// (and what is below it) first.
namespace ui_effects {

struct UIEffectsLibrary {
  static void Register();
};

}  // namespace ui_effects
