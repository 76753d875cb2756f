#pragma once
// A lootbox with fixed content: copies of its items, in order (the tutorial's free lootbox).
#include <string_view>
#include <vector>

#include "meta/shop/LootboxDropGenerator.h"

class LootboxPredefinedDropGenerator : public LootboxDropGenerator {
 public:
  static constexpr std::string_view TypeName = "LootboxPredefinedDropGenerator";

  std::vector<InventoryItem> items;

  std::vector<InventoryItem> GetItems() override;

  template <class V>
  void Fields(V& v) {
    v("items", items);
  }
};
