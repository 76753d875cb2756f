#pragma once
// The products the game sells, in the order they are given to the store; loaded at run time from
// "data/studio/IAPProductDatabase".
#include <string_view>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "studio/iap/IAPProductSO.h"

namespace Wexlor::Features::IAPs {

class IAPProductDatabaseSO : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Features.IAPs.IAPProductDatabaseSO";
  static constexpr const char* ResourcePath = "data/studio/IAPProductDatabase";

  std::vector<IAPProductSO*> products;

  const std::vector<IAPProductSO*>& Products() const { return products; }

  template <class V>
  void Fields(V& v) {
    v("products", products);
  }
};

}  // namespace Wexlor::Features::IAPs
