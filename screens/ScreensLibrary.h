#pragma once
// The screens' registration (see platform/engine/Libraries.h): their data assets and components
// (the menu and its tabs, the level and stage bars, the settings, the toasts, the rate-us flow and
// the widgets). Registers the meta game (and every library below it) first. Today the top
// library: the host's one registration call.
namespace Screens {

struct ScreensLibrary {
  static void Register();
};

}  // namespace Screens
