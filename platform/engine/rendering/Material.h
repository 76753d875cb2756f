#pragma once
// A material as a content asset, known by its identity (renderers share it; swapping the
// materials of a renderer swaps which assets it points at). `color` is the colour the window host
// draws with; per-renderer colour and value changes go through property blocks instead.
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"

namespace engine {

class Material : public DataAsset {
 public:
  static constexpr std::string_view TypeName = "Material";

  Color color = Color::white;

  template <class V>
  void Fields(V& v) {
    v("color", color);
  }
};

}  // namespace engine
