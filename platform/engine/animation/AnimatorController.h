#pragma once
// An animator's state graph as a content asset ("$type": "AnimatorController"): layers of named
// states. Shared by every animator that names it; looking states up by name hash builds an index
// once, on first use after the layers change (call Changed() after editing them in code).
#include <string_view>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/animation/AnimatorControllerLayer.h"

namespace engine {

class AnimatorController : public DataAsset {
 public:
  static constexpr std::string_view TypeName = "AnimatorController";

  AnimatorController() = default;

  std::vector<AnimatorControllerLayer> layers;

  /// The index of the state whose name hashes to `hash` on `layer`, or -1.
  int FindState(int layer, int hash) const;
  /// The index of the layer's default state (-1 for a layer without states or out of range).
  int DefaultState(int layer) const;
  /// The state's hash of its name, and of "Layer.State".
  int ShortHash(int layer, int state) const;
  int FullHash(int layer, int state) const;
  const AnimatorState* State(int layer, int state) const;
  /// Forgets the index (after the layers were edited).
  void Changed() { indexed = false; }

  template <class V>
  void Fields(V& v) {
    v("layers", layers);
    indexed = false;
  }

 private:
  struct Entry {
    int shortHash = 0, fullHash = 0;
  };
  void Index() const;
  mutable bool indexed = false;
  mutable std::vector<std::vector<Entry>> index;
  mutable std::vector<int> defaults;
};

}  // namespace engine
