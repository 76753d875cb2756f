#pragma once
// The community invite's public entry points. The game itself only runs the start-up hook; the
// show operations are for tools and tests.
namespace Wexlor::HalvoraExternals::Discord {

class HalvoraDiscord {
 public:
  /// The start-up hook, run once the first scene has loaded.
  static void Initialize();
  static void Show();
  static void Show(bool showImmediately);
};

}  // namespace Wexlor::HalvoraExternals::Discord
