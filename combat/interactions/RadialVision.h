#pragma once
// A vision whose reach can be set: SetRange gives every sphere area that radius; areas of other
// shapes are left as they are.
#include <string_view>

#include "combat/interactions/IVisionRangeChanger.h"
#include "combat/interactions/Vision.h"

namespace Core::Characters::Interactions::Detectable {

class RadialVision : public Vision, public IVisionRangeChanger {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Interactions.Detectable.RadialVision";

  void SetRange(float value) override;

  template <class V>
  void Fields(V& v) {
    Vision::Fields(v);
  }
};

}  // namespace Core::Characters::Interactions::Detectable
