#pragma once
// The no-ads button's attention pulse: while enabled, its transform scales from 1 to 1.1 and back
// over 0.6 s each way (InOutCubic), without end, after a first delay of 0.305 s; disabling it
// stops the pulse where it is. Game time.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace Wexlor::Features::IAPs::NoAds {

class NoAdsAnimation : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Features.IAPs.NoAds.NoAdsAnimation";

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V&) {}

 private:
  tween::Tween scaleTween;
};

}  // namespace Wexlor::Features::IAPs::NoAds
