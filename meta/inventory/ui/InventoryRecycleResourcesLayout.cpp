/*
 * Shows a refund list as texts on per-currency views. Redraw ignores its id and passes an empty
 * list, which hides the views and content.
 */
#include "meta/inventory/ui/InventoryRecycleResourcesLayout.h"

#include <cmath>

#include "core/extensions/UIExtensions.h"
#include "meta/inventory/ui/InventoryTextFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"

void InventoryRecycleResourcesLayout::Redraw(const std::string&) {
  // Rebuilding switches the group's object off and on, so it runs before the views are set.
  if (engine::LayoutGroup* g = layoutGroup.Get()) Extensions::Rebuild(g);
  SetupViews({});  // recycling pays nothing back
}

void InventoryRecycleResourcesLayout::SetupViews(const std::vector<Consumable>& refund) {
  // Hiding everything first means only currencies in this refund end up visible.
  for (const auto& view : resourceViews)
    if (ResourceView* v = view.Get()) v->gameObject()->SetActive(false);
  for (const Consumable& c : refund)
    for (const auto& view : resourceViews) {
      // Amounts round up, so 2.1 shows as 3. Two entries of one currency hit the same view, and
      // the later text replaces the earlier; amounts are not added.
      ResourceView* v = view.Get();
      if (v == nullptr || v->Type() != c.type) continue;
      v->SetText(Core::InventorySystem::Inventory::UI::InventoryTextFormat(
          resourceInfoTextFormat, {std::to_string(engine::Mathf::CeilToInt(c.value))}));
      v->gameObject()->SetActive(true);
      break;
    }
  if (engine::CanvasGroup* c = content.Get()) c->gameObject()->SetActive(!refund.empty());
}
