/*
 * Turns a button click into OnSelected without changing its own look; the look changes only when
 * Select or Unselect is called.
 */
#include "meta/inventory/ui/InventoryTypeTab.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::InventorySystem::Inventory::UI {

void InventoryTypeTab::Initialize() {
  click.Reset();
  if (engine::Button* b = selectButton.Get()) click = b->onClick.Subscribe([this] { OnSelected(this); });
}

void InventoryTypeTab::SetState(TabState s, TabRelation r) { EnableState(s, r); }

void InventoryTypeTab::EnableState(TabState s, TabRelation r) {
  auto it = std::find_if(statesData.begin(), statesData.end(), [&](const TabStateData& d) {
    // Both must match, so an entry with no relations is never chosen, and the look for Select must
    // list None, the relation Select passes.
    return d.state == s && std::find(d.relations.begin(), d.relations.end(), r) != d.relations.end();
  });
  if (it == statesData.end()) {
    engine::Debug::LogError("InventoryTypeTab " + gameObject()->Path() + ": no look for state " +
                            std::to_string(static_cast<int>(s)) + " and relation " + std::to_string(static_cast<int>(r)) +
                            ".");
    return;
  }
  state = s;
  relation = r;
  // Off before on, so an object in both lists ends up on.
  SetPartsActive(it->disableOnState, false);
  SetPartsActive(it->enableOnState, true);
  if (engine::Text* t = title.Get()) {
    t->color = it->textColor;
    // Copied as a local position, so the title lands on the placement only if both share a parent
    // frame.
    if (engine::Transform* place = it->textPlacement.Get()) t->transform()->localPosition = place->localPosition;
  }
}

}  // namespace Core::InventorySystem::Inventory::UI
