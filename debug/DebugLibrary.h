#pragma once
// The debug tools' registration (see platform/engine/Libraries.h): the FPS counter, its display
// and benchmark, the function-plot demo, and the debug options' start-up hook (after the first
// scene). Registers the screens (and every library below them) first. The top library: the
// host's one registration call.
namespace DebugTools {

struct DebugLibrary {
  static void Register();
  /// Points the debug options' art settings link at the art settings service (Register does it).
  static void LinkArtSettings();
};

}  // namespace DebugTools
