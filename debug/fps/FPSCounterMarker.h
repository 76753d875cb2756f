#pragma once
// Marks the root of an FPS counter object (the "FPSCounter" template), so the debug options can
// find and destroy the counter they created. The live markers are kept in creation order; a
// marker leaves the list when its object is destroyed.
#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace Wexlor::DeveloperUtilities {

class FPSCounterMarker : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.DeveloperUtilities.FPSCounterMarker";

  /// The first live marker, or nullptr.
  static FPSCounterMarker* First() { return live.empty() ? nullptr : live.front(); }
  static size_t LiveCount() { return live.size(); }

  ~FPSCounterMarker() override { std::erase(live, this); }

  void Awake() override {
    if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
  }
  void OnDestroy() override { std::erase(live, this); }

  template <class V>
  void Fields(V&) {}

 private:
  static inline std::vector<FPSCounterMarker*> live;
};

}  // namespace Wexlor::DeveloperUtilities
