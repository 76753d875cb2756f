#pragma once
// The system clipboard. A headless run has no desktop clipboard: the text is kept in memory for
// the process (and cleared when the world resets), so tools and tests read back what was copied.
#include <string>

namespace engine {

class GUIUtility {
 public:
  /// The clipboard's text.
  static inline std::string systemCopyBuffer;
};

}  // namespace engine
