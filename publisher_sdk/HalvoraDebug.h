#pragma once
// Reports the engine's exceptions as the analytics event "engine_exception", at most one per
// 5 s of real time.
#include <string>

#include "platform/engine/Debug.h"

namespace HalvoraSpace {

/// One reported exception.
struct HalvoraEngineException {
  std::string scene;
  std::string exception;
  std::string stackTrace;

  template <class V>
  void Fields(V& v) {
    v("scene", scene);
    v("exception", exception);
    v("stackTrace", stackTrace);
  }
};

class HalvoraDebug {
 public:
  /// Listens to every log line while the manager is enabled; only exceptions are reported.
  static void LogCallback(const engine::LogEntry& entry);

  /// Real time of the last report; 0 at the start, so the first 5 s report nothing.
  static inline double lastReportTime = 0;
};

}  // namespace HalvoraSpace
