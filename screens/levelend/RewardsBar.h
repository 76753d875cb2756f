#pragma once
// The reward part of the level-end screen: one currency view per currency of the level's reward
// and one card per reward item, under `layout`.
//
// Amounts: the formula amount (AllLevelsRewardsData) times the outcome multiplier, multiplied in
// single precision and rounded up to a whole number. The outcome multiplier is 1 after a win;
// after a loss it is the share of units killed (at least minLevelRewardMultiplier, at most 1)
// when the remote calculatedRewardMultiplier is set, else the remote failRewardMultiplier; it is
// then multiplied by the tap-time ad multiplier. A share that is not a number counts as the
// minimum; an ad multiplier that is not a positive number, or a fail multiplier that is negative
// or not a number, is logged and replaced by 1 and 0.3.
//
// Show rolls the items once and adds them to the inventory once, however often the bar is shown
// or rebuilt (AddAdsMultiplier rebuilds the views and the amounts only). AddReward credits the
// currencies once, through the currency service with the place
// "currency_income_level_completed" (after a loss too); a second call credits nothing.
#include <string>
#include <string_view>
#include <vector>

#include "meta/currencies/Consumable.h"
#include "meta/currencies/ResourceView.h"
#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "meta/rewards/LevelRewardsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace Core::UI::Level {

class RewardsBar : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Level.RewardsBar";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;
  using InventoryItemView = Core::InventorySystem::Inventory::UI::InventoryItemView;

  /// The analytics place of every level-end credit.
  static constexpr const char* IncomePlace = "currency_income_level_completed";
  static constexpr float minLevelRewardMultiplier = 0.1f;

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::LayoutGroup> layout;
  InventoryItemView* itemViewPrefab = nullptr;
  ::ResourceView* resourceViewPrefab = nullptr;
  std::string resourceViewTextFormat = "x{0}";

  /// The reward of the saved level ("game_level") for that outcome; the items are rolled anew.
  static LevelRewardsData GetRewardData(bool isLevelFailed);

  void Show(float levelRewardMultiplier, bool isLevelFailed);
  void Hide();
  void AddAdsMultiplier(float multiplier);
  void AddReward();

  /// The outcome multiplier times the ad multiplier (guarded as above).
  float GetLevelRewardsMultiplier() const;
  /// `value` times the multiplier, rounded up.
  float GetResourceValue(float value) const;

  const std::vector<Consumable>& ResourcesReward() const { return resourcesReward; }
  const std::vector<InventoryItem>& ItemsReward() const { return itemsReward; }
  bool IsRewardCredited() const { return rewardCredited; }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("layout", layout);
    v("itemViewPrefab", itemViewPrefab);
    v("resourceViewPrefab", resourceViewPrefab);
    v("resourceViewTextFormat", resourceViewTextFormat);
  }

 private:
  static int SavedLevel();
  void ClearLayout();
  void BuildResources();
  void BuildItemViews();
  engine::Transform* LayoutTransform() const;

  bool isLevelFailed = false;
  float levelRewardMultiplier = 1;
  float adsMultiplier = 1;
  std::vector<Consumable> resourcesReward;
  std::vector<InventoryItem> itemsReward;
  std::vector<engine::Ref<::ResourceView>> resourcesView;
  std::vector<engine::Ref<InventoryItemView>> itemViews;
  bool itemsRolled = false;
  bool itemsGranted = false;
  bool rewardCredited = false;
};

}  // namespace Core::UI::Level
