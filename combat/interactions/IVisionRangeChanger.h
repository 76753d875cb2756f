#pragma once
// A vision whose reach can be set (RadialVision).

namespace Core::Characters::Interactions::Detectable {

class IVisionRangeChanger {
 public:
  virtual ~IVisionRangeChanger() = default;
  virtual void SetRange(float value) = 0;
};

}  // namespace Core::Characters::Interactions::Detectable
