#pragma once
// The total-power bar's provider: ShowBar(previous, current) makes the bar (once) in the UI layer
// generalOrder (8) and shows the change on it, also when it shows already; HideBar hides it and
// destroys it at the end of its hide.
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "screens/power/TotalPowerBar.h"

namespace Core::TotalPower {

class TotalPowerUIProvider : public engine::DataAsset, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "Core.TotalPower.TotalPowerUIProvider";

  int generalOrder = 8;
  TotalPowerBar* totalPowerBarPrefab = nullptr;

  static TotalPowerUIProvider* Instance() { return instance.Get(); }
  /// The shown bar or none (the type's own name is taken by the bar's class in C++).
  static inline engine::Ref<Core::TotalPower::TotalPowerBar> totalPowerBar;

  void ManualAwake() override { instance = this; }
  static void ShowBar(int previousPowerValue, int currentPowerValue);
  static void HideBar();

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("totalPowerBarPrefab", totalPowerBarPrefab);
  }

 private:
  static inline engine::Ref<TotalPowerUIProvider> instance;
};

}  // namespace Core::TotalPower
