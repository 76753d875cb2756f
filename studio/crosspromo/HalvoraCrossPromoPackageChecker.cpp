/*
 * Answers whether a package is installed by asking Android's package manager, reached through the
 * current activity, for its application info.
 */
#include "studio/crosspromo/HalvoraCrossPromoPackageChecker.h"

#include "platform/bridge/JavaClass.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

bool HalvoraCrossPromoPackageChecker::IsAppInstalled(const std::string& packageName) {
  if (packageName.empty()) return false;
  using engine::bridge::JavaClass;
  using engine::bridge::JavaObject;
  using engine::bridge::JavaObjectRef;
  try {
    const JavaClass player("com.enginehost.player.GamePlayer");
    const JavaObject activity(player.GetStatic<JavaObjectRef>("currentActivity"));
    const JavaObject packageManager(activity.Call<JavaObjectRef>("getPackageManager"));
    // The returned object is not needed. Android throws for a package it cannot find, so getting
    // past this call is itself the answer.
    packageManager.Call<JavaObjectRef>("getApplicationInfo", packageName, 0);
    return true;
  } catch (const engine::bridge::JavaException&) {
    return false;
  }
}

}  // namespace Wexlor::HalvoraExternals::CrossPromo
