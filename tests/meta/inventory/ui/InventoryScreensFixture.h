#pragma once
// The inventory screens on the shipped templates and provider, over the meta fixture's services
// and catalogue: a UI container on a screen-space canvas, the provider awoken as a level scene
// awakes it, and the frame stepped at 60 frames a second. Paths name the live screens in the
// provider's layer ("UIContainer/--- 2 ---/InventoryScreen/...").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/stats/AllStatsInfo.h"
#include "core/ui/UIContainer.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "platform/pool/ObjectPool.h"
#include "tests/meta/MetaFixture.h"

namespace inventoryui {

using namespace metatest;
using Core::InventorySystem::Inventory::UI::InventoryItemView;
using Core::InventorySystem::Inventory::UI::InventoryUIProvider;
using Infrastructure::UI::UIContainer;

inline const std::string Layer = "UIContainer/--- 2 ---/";
inline const std::string Screen = Layer + "InventoryScreen/Content/";
inline const std::string Panel = Layer + "InventoryItemPanel/Content/Window/";
inline const std::string Recycle = Layer + "InventoryItemRecyclePanel/Content/Window/";
inline const std::string Merge = Layer + "InventoryMergeScreen/Content/";

class InventoryScreensFixture : public MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    haptics::Haptics::Reset();
    engine::GameObject* root = engine::GameObject::Create("UIContainer");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    root->AddComponent<engine::Canvas>()->sortingOrder = 10;
    container = root->AddComponent<UIContainer>();
    container->ManualAwake();
  }

  /// Boots the services at `level` and awakes the shipped provider.
  void Open(int level = 5) {
    Boot(level);
    provider = dynamic_cast<InventoryUIProvider*>(engine::ContentLoader::LoadAsset("data/ui/InventoryUIProvider"));
    ASSERT_NE(provider, nullptr);
    provider->ManualAwake();
    // The stat display catalogue: every stat worded "+{0}" for a flat and "+{0}%" for a multiplier.
    stats = engine::DataAsset::Create<AllStatsInfo>("AllStatsInfo");
    for (auto [type, name] : std::vector<std::pair<StatType, const char*>>{{StatType::Health, "Health"},
                                                                           {StatType::Armor, "Armor"},
                                                                           {StatType::AttackDamage, "Damage"},
                                                                           {StatType::AttacksPerSecond, "Speed"},
                                                                           {StatType::CriticalChance, "Critical"}}) {
      StatInfoData info;
      info.statType = type;
      info.statName = name;
      info.modifiersInfo = {{StatModifierType::Flat, StatCalculateType::Number, "+{0}"},
                            {StatModifierType::Multiplier, StatCalculateType::Multiplier, "+{0}%"}};
      stats->data.push_back(info);
    }
    stats->OnServiceCreated();
  }

  /// Shows the inventory tab and lets its show animation end.
  void ShowInventory() {
    InventoryUIProvider::ShowInventory();
    RunFor(0.5);
  }

  void RunFor(double seconds) {
    const double end = engine::Time::timeAsDouble() + seconds;
    while (engine::Time::timeAsDouble() + 1e-9 < end) world.Step(1.0 / 60.0);
  }

  /// Clicks the live object at `path` through the event system; "" when clicked, else why not.
  static std::string Click(const std::string& path) {
    engine::ClickResult r = engine::EventSystem::Click(path);
    return r.clicked ? "" : r.reason;
  }

  static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
  static std::string TextAt(const std::string& path) {
    engine::GameObject* go = Find(path);
    auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  static bool ActiveAt(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go != nullptr && go->activeInHierarchy();
  }
  static bool Interactable(const std::string& path) {
    engine::GameObject* go = Find(path);
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    return b != nullptr && b->interactable;
  }

  /// The uniqueIDs of the live, active cards under `parentPath`, in sibling order.
  static std::vector<std::string> Cards(const std::string& parentPath) {
    std::vector<std::string> ids;
    engine::GameObject* parent = Find(parentPath);
    if (parent == nullptr) return ids;
    for (size_t i = 0; i < parent->transform()->childCount(); ++i) {
      engine::GameObject* child = parent->transform()->GetChild(i)->gameObject();
      if (child->IsDestroyed() || !child->activeSelf()) continue;
      if (auto* view = child->GetComponent<InventoryItemView>()) ids.push_back(view->UniqueID());
    }
    return ids;
  }

  /// The path of the card of `uniqueID` under `parentPath` ("" when there is none).
  static std::string CardPath(const std::string& parentPath, const std::string& uniqueID) {
    engine::GameObject* parent = Find(parentPath);
    if (parent == nullptr) return "";
    for (size_t i = 0; i < parent->transform()->childCount(); ++i) {
      engine::GameObject* child = parent->transform()->GetChild(i)->gameObject();
      if (child->IsDestroyed() || !child->activeSelf()) continue;
      auto* view = child->GetComponent<InventoryItemView>();
      if (view && view->UniqueID() == uniqueID) return child->Path();
    }
    return "";
  }

  /// The marks a card shows, as letters: E equipped, N new, U upgrade, O overlay, L lock,
  /// C checkmark, B select button.
  static std::string Marks(const std::string& cardPath) {
    std::string m;
    for (auto [part, letter] : std::vector<std::pair<const char*, char>>{
             {"Equipped", 'E'}, {"New", 'N'}, {"Upgrade", 'U'}, {"Overlay", 'O'}, {"Lock", 'L'}, {"Checkmark", 'C'},
             {"SelectButton", 'B'}})
      if (ActiveAt(cardPath + "/Content/" + part)) m += letter;
    return m;
  }

  /// Live (not destroyed) screens in the provider's layer.
  size_t LayerChildrenCount() const {
    auto it = container->registeredUIParentsByOrder.find(2);
    if (it == container->registeredUIParentsByOrder.end() || !it->second) return 0;
    size_t n = 0;
    for (size_t i = 0; i < it->second->childCount(); ++i)
      if (!it->second->GetChild(i)->gameObject()->IsDestroyed()) ++n;
    return n;
  }

  UIContainer* container = nullptr;
  InventoryUIProvider* provider = nullptr;
  std::unique_ptr<AllStatsInfo> stats;
};

}  // namespace inventoryui
