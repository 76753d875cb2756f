#pragma once
// The animation kit's registration (see platform/engine/Libraries.h): its components (helpers,
// starters, animations, the text animator holder) become known to content files ("$type").
// Registers the local notification service (and every platform library below it) first.
namespace Features::SimpleAnimation {

struct UIAnimLibrary {
  static void Register();
};

}  // namespace Features::SimpleAnimation
