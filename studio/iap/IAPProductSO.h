#pragma once
// One store product: its store id on Android (the id used everywhere in the game), its id on iOS
// (not read here) and its type. The asset's name is the product's display name in the purchase
// overlay's texts.
#include <string>
#include <string_view>

#include "platform/engine/DataAsset.h"
#include "platform/store/Store.h"

namespace Wexlor::Features::IAPs {

class IAPProductSO : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Features.IAPs.IAPProductSO";
  using ProductType = engine::store::ProductType;

  std::string androidId;
  std::string iOSId;
  ProductType type = ProductType::Consumable;

  const std::string& Id() const { return androidId; }
  ProductType Type() const { return type; }

  template <class V>
  void Fields(V& v) {
    v("androidId", androidId);
    v("iOSId", iOSId);
    v("type", type);
  }
};

}  // namespace Wexlor::Features::IAPs
