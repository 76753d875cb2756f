/*
 * Keeps one tab selected and tells listeners which type it stands for. Initialize must run first:
 * it fills the lookup by type and makes the tabs listen to their buttons. A click then goes from
 * the tab's OnSelected to SelectTab and out through OnTabSwitched.
 */
#include "meta/inventory/ui/InventoryTypeTabsSwitcher.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::InventorySystem::Inventory::UI {

void InventoryTypeTabsSwitcher::Initialize(InventoryItemType defaultTabType) {
  tabsByTypeMap.clear();
  for (const auto& tab : tabs)
    if (InventoryTypeTab* t = tab.Get()) {
      // emplace leaves an existing entry alone; a second tab of the type stays in the row, but a
      // click on it selects the first.
      if (!tabsByTypeMap.emplace(t->Type(), tab).second)
        engine::Debug::LogError("InventoryTypeTabsSwitcher " + gameObject()->Path() + ": two tabs of type " +
                                std::to_string(static_cast<int>(t->Type())) + "; the first is kept.");
    }
  for (const auto& tab : tabs)
    if (InventoryTypeTab* t = tab.Get()) t->Initialize();
  SelectTab(defaultTabType);
}

void InventoryTypeTabsSwitcher::SelectTab(InventoryItemType type) {
  auto found = tabsByTypeMap.find(type);
  InventoryTypeTab* selected = found == tabsByTypeMap.end() ? nullptr : found->second.Get();
  if (selected == nullptr) {
    engine::Debug::LogError("InventoryTypeTabsSwitcher " + gameObject()->Path() + ": no tab of type " +
                            std::to_string(static_cast<int>(type)) + ".");
    return;
  }
  // Stored before OnTabSwitched, so that listeners reading SelectedTabType get the new type.
  selectedTabType = type;
  engine::Transform* row = tabsLayout ? tabsLayout->transform() : nullptr;
  size_t counter = 0;
  for (const auto& tab : tabs) {
    InventoryTypeTab* t = tab.Get();
    if (t == nullptr) continue;
    if (t == selected) {
      if (row && row->childCount() > 0) t->transform()->SetSiblingIndex(row->childCount() - 1);
      t->Select();
      continue;
    }
    // The test is strict, so a tab at the same x gets LeftSelection.
    const bool right = t->transform()->position().x > selected->transform()->position().x;
    // In a row of tabs A, B, C with B chosen, A goes to 0, B to the end and C to 1: the row
    // becomes A, C, B.
    t->transform()->SetSiblingIndex(counter++);
    t->Unselect(right ? InventoryTypeTab::TabRelation::RightSelection : InventoryTypeTab::TabRelation::LeftSelection);
  }
  OnTabSwitched(type);
}

void InventoryTypeTabsSwitcher::OnEnable() {
  for (const auto& tab : tabs)
    if (InventoryTypeTab* t = tab.Get())
      selections += t->OnSelected.Subscribe([this](InventoryTypeTab* chosen) { SelectTab(chosen->Type()); });
}

void InventoryTypeTabsSwitcher::OnDisable() { selections.Reset(); }

}  // namespace Core::InventorySystem::Inventory::UI
