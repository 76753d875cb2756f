#pragma once
// The cross-promotion's public entry points. The game itself only runs the start-up hook; the
// show operations are for tools and tests.
namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromo {
 public:
  /// The start-up hook, run once the first scene has loaded.
  static void Initialize();
  /// Shows the window after the record's delay.
  static void Show();
  static void Show(bool showImmediately);
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo
