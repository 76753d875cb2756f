#pragma once
// The configuration server's clock.
#include <cstdint>
#include <functional>

namespace HalvoraSpace {

/// The answer of the "/info" request.
struct HalvoraServerTime {
  int64_t ts_int = -1;

  template <class V>
  void Fields(V& v) {
    v("ts_int", ts_int);
  }
};

class HalvoraServerManager {
 public:
  /// Asks the server for its clock; `onAnswer` gets Unix seconds, or -1 when the server cannot
  /// be reached or answers anything but status 200 with a readable time. It runs on the main
  /// thread when the request ends (within about 3 s).
  static void GetServerTime(std::function<void(int64_t)> onAnswer);

  static constexpr double timeoutSeconds = 3.0;
};

}  // namespace HalvoraSpace
