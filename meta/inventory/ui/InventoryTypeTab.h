#pragma once
// One type tab of the inventory and merge screens: the filter it stands for and its looks. A look
// is the first entry of statesData with the state and the relation asked for: its disableOnState
// objects go off, then its enableOnState objects on, and the title takes its colour and the
// local position of its textPlacement. A tab without a matching look logs an error and keeps the
// look it has. Initialize listens to the select button (until the tab is destroyed); a click
// raises OnSelected(this).
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItemType.h"
#include "meta/inventory/ui/InventoryParts.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryTypeTab : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryTypeTab";

  enum class TabState : int { None = 0, Selected = 1, Unselected = 2 };
  enum class TabRelation : int { None = 0, RightSelection = 1, LeftSelection = 2 };

  struct TabStateData {
    TabState state = TabState::None;
    std::vector<TabRelation> relations;
    InventoryParts enableOnState;
    InventoryParts disableOnState;
    engine::Ref<engine::Transform> textPlacement;
    engine::Color textColor = engine::Color::white;

    template <class V>
    void Fields(V& v) {
      v("state", state);
      v("relations", relations);
      v("enableOnState", enableOnState);
      v("disableOnState", disableOnState);
      v("textPlacement", textPlacement);
      v("textColor", textColor);
    }
  };

  engine::Event<InventoryTypeTab*> OnSelected;
  InventoryItemType itemType = InventoryItemType::None;
  std::vector<TabStateData> statesData;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Button> selectButton;

  InventoryItemType Type() const { return itemType; }
  /// The look applied last (None before the first).
  TabState State() const { return state; }
  TabRelation Relation() const { return relation; }

  void Initialize();
  void Select() { SetState(TabState::Selected, TabRelation::None); }
  void Unselect(TabRelation r) { SetState(TabState::Unselected, r); }

  void OnDestroy() override { click.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("itemType", itemType);
    v("statesData", statesData);
    v("title", title);
    v("selectButton", selectButton);
  }

 private:
  void SetState(TabState s, TabRelation r);
  void EnableState(TabState s, TabRelation r);

  TabState state{};
  TabRelation relation{};
  engine::Subscription click{};
};

}  // namespace Core::InventorySystem::Inventory::UI
