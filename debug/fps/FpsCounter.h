#pragma once
// Measures the frame rate over the last `_frameRange` frames. Each frame it stores the frame's
// rate, 1 / the unscaled frame time in seconds truncated to an int, in a ring buffer, and derives
// from the whole buffer the average (integer division), the highest and the lowest. Slots not
// written yet count as 0, so during the first `_frameRange` frames the average is low and the
// lowest is 0.
//
// A frame that took no time (an infinite rate) stores the smallest int; a rate beyond the int
// range stores the int range's end. The sum is taken in 64 bits, so no buffer overflows it.
// A `_frameRange` of 0 or less works as 1; changing it rebuilds the buffer with zeros.
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace Wexlor::DeveloperUtilities {

class FpsCounter : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.DeveloperUtilities.FpsCounter";

  /// Frames the results are taken over (editor data).
  int _frameRange = 60;

  // The results of the latest frame (the names are spelled so on purpose).
  int AverageFPS = 0;
  int HighestPFS = 0;
  int LowersFPS = 0;

  /// The rate a frame of `unscaledDelta` seconds stores.
  static int FrameRate(float unscaledDelta);

  void Update() override;

  const std::vector<int>& Buffer() const { return _fpsBuffer; }
  int NextSlot() const { return _fpsBufferIndex; }

  template <class V>
  void Fields(V& v) {
    v("_frameRange", _frameRange);
  }

 private:
  std::vector<int> _fpsBuffer;
  int _fpsBufferIndex = 0;
};

}  // namespace Wexlor::DeveloperUtilities
