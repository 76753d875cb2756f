#pragma once
// Opening a link in the device's browser or store app. Only https addresses and the store's
// scheme (market://) are opened; anything else is refused with an error log. On a desktop the
// opened links are recorded (tests, the autoplay log) instead of launching anything.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Links {
 public:
  /// Opens `url` when it is allowed; returns whether it was opened.
  static bool OpenURL(std::string_view url);
  /// True for "https://<something>" and "market://<something>" (scheme case-insensitive) with
  /// no spaces or control characters.
  static bool IsAllowed(std::string_view url);

  static const std::vector<std::string>& Opened() { return opened; }
  static void ClearRecord() { opened.clear(); }

 private:
  static inline std::vector<std::string> opened;
};

}  // namespace engine
