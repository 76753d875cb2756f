#pragma once
// Put on the screens where the total-power bar may pop up: while enabled, every change of total
// power is shown on the bar.
#include <string_view>

#include "meta/power/TotalPowerService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "screens/power/TotalPowerUIProvider.h"

namespace Core::TotalPower {

class TotalPowerBarTrigger : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.TotalPower.TotalPowerBarTrigger";

  void OnEnable() override {
    changed = TotalPowerService::OnTotalPowerChanged.Subscribe([](int previous, int current) {
      TotalPowerUIProvider::ShowBar(previous, current);
    });
  }
  void OnDisable() override { changed.Reset(); }

  template <class V>
  void Fields(V&) {}

 private:
  engine::Subscription changed;
};

}  // namespace Core::TotalPower
