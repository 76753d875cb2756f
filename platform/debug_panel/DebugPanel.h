#pragma once
// The debug options panel on this desktop build. So far it holds only its on-screen open
// trigger, which the boot switches on when the publisher's configuration marks a debug build.
namespace debug_panel {

class DebugPanel {
 public:
  /// Whether the on-screen trigger that opens the panel is shown (off by default).
  static bool IsOpenTriggerEnabled() { return openTriggerEnabled; }
  static void SetOpenTriggerEnabled(bool enabled) { openTriggerEnabled = enabled; }

 private:
  static inline bool openTriggerEnabled = false;
};

}  // namespace debug_panel
