#pragma once
// A marker component of rate popup templates; it does nothing.
#include <string_view>

#include "platform/engine/Component.h"

namespace Wexlor::Features::RatePopup {

class RatePopupAutoShower : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Features.RatePopup.RatePopupAutoShower";

  template <class V>
  void Fields(V&) {}
};

}  // namespace Wexlor::Features::RatePopup
