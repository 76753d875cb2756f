#pragma once
// Debug panel entries given on the host's command line ("--debug-entry Resource/Count:=500",
// "--debug-entry Resource/Apply"). They wait until the panel can be reached: the boot has turned
// its trigger on (a debug configuration) and the debug options exist. Then, in the frame that
// finds them reachable (after LateUpdate), each is applied in the order given, with a log line
// per entry. In a run whose panel stays off they are never applied; Finish says so.
#include <string>
#include <vector>

namespace DebugTools {

class DebugCommandLine {
 public:
  /// Entries in the panel's command-line form (debug_panel::DebugPanel::Apply).
  static void Queue(std::vector<std::string> entries);
  static size_t Pending() { return pending.size(); }
  /// The run ends: a warning for entries that were never applied; forgets them.
  static void Finish();

 private:
  static void TryApply();

  static inline std::vector<std::string> pending;
  static inline int hook = -1;
};

}  // namespace DebugTools
