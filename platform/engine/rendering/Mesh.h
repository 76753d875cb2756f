#pragma once
// A mesh as a content asset: what a renderer shows, known by its identity (the asset loaded from
// "meshes/..." is shared by everything that names it, so tables keyed by mesh work). Nothing is
// drawn headless; `bounds` (local space) is the box the window host draws for it.
#include <string_view>

#include "platform/engine/Bounds.h"
#include "platform/engine/DataAsset.h"

namespace engine {

class Mesh : public DataAsset {
 public:
  static constexpr std::string_view TypeName = "Mesh";

  Bounds bounds{Vector3::zero, Vector3::one};

  template <class V>
  void Fields(V& v) {
    v("bounds", bounds);
  }
};

}  // namespace engine
