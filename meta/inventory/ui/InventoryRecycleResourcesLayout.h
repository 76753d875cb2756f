#pragma once
// What recycling an item gives back, one ResourceView per currency set in content. Recycling
// refunds nothing, so every view is hidden: the panel never shows a refund that is not paid.
// A refund list, when there is one, writes "{0}" with the amount into the first view of each
// currency and shows it.
#include <string>
#include <string_view>
#include <vector>

#include "meta/currencies/Consumable.h"
#include "meta/currencies/ResourceView.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/LayoutGroup.h"

class InventoryRecycleResourcesLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "InventoryRecycleResourcesLayout";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::LayoutGroup> layoutGroup;
  std::string resourceInfoTextFormat = "{0}";
  std::vector<engine::Ref<::ResourceView>> resourceViews;

  void Redraw(const std::string& uniqueID);
  void SetupViews(const std::vector<Consumable>& refund);

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("layoutGroup", layoutGroup);
    v("resourceInfoTextFormat", resourceInfoTextFormat);
    v("resourceViews", resourceViews);
  }
};
