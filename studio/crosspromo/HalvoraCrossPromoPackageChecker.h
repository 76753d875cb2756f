#pragma once
// Whether another app is installed on the device, asked of the Android package manager through
// the Java bridge.
#include <string>

namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromoPackageChecker {
 public:
  /// True when the package manager knows `packageName`; any failure (the package is not there,
  /// the bridge refuses) means not installed. An empty name is never installed.
  static bool IsAppInstalled(const std::string& packageName);
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo
