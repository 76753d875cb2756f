/*
 * Works out what a finished level pays, displays it and credits it. Show builds the amounts and
 * views and also settles the items; AddAdsMultiplier later recomputes the amounts from the level's
 * base values; AddReward pays out whatever resourcesReward then holds. The displayed and credited
 * amounts therefore come from the same list. Items take another path: they enter the inventory in
 * Show, before any credit of currencies, and rebuilding only draws them again.
 */
#include "screens/levelend/RewardsBar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "meta/currencies/AllResourcesData.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryRewardsItemViewFactory.h"
#include "meta/rewards/AllLevelsRewardsData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "screens/TextFormat.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::UI::Level {

using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::UI::InventoryRewardsItemViewFactory;
using Features::SimpleAnimation::SimpleAnimationExtensions;
using ::Infrastructure::Services::PersistentData;
using ::Infrastructure::Services::Service;

int RewardsBar::SavedLevel() {
  if (!Service::Has<PersistentData>()) {
    engine::Debug::LogError("RewardsBar: no persistent data; the rewards of level 1 are shown.");
    return 1;
  }
  return Service::Get<PersistentData>().general->gameLevelIndex.value();
}

LevelRewardsData RewardsBar::GetRewardData(bool isLevelFailed) {
  // The flag is inverted because GetData expects whether the level was won.
  return AllLevelsRewardsData::GetData(SavedLevel(), !isLevelFailed);
}

// Combines two independent factors. A loss with a share of 0.05 is raised to 0.1, and an ad
// multiplier of 3 then makes it 0.3; a win with the same ad gives 3.
float RewardsBar::GetLevelRewardsMultiplier() const {
  float outcome = 1;
  if (isLevelFailed) {
    const AllLevelsRewardsData::RemoteData& remote = AllLevelsRewardsData::Remote();
    // NaN needs its own branch, since std::clamp would return it unchanged and it would spread
    // into every amount.
    if (remote.calculatedRewardMultiplier) {
      // A share of NaN (no units to count) pays the minimum; a share above 1 cannot be earned.
      outcome = std::isnan(levelRewardMultiplier)
                    ? minLevelRewardMultiplier
                    : std::clamp(levelRewardMultiplier, minLevelRewardMultiplier, 1.0f);
    } else {
      outcome = remote.failRewardMultiplier;
      // Zero is accepted here and pays nothing after a loss; negative, infinite and NaN values are
      // not.
      if (!std::isfinite(outcome) || outcome < 0) {
        engine::Debug::LogError(fmt::format("RewardsBar: the fail reward multiplier {} is refused; 0.3 is used.", outcome));
        outcome = AllLevelsRewardsData::RemoteData{}.failRewardMultiplier;
      }
    }
  }
  float ads = adsMultiplier;
  // Zero is refused here, unlike above, because an ad must not wipe out the reward.
  if (!std::isfinite(ads) || ads <= 0) {
    engine::Debug::LogError(fmt::format("RewardsBar: the ad multiplier {} is refused; 1 is used.", ads));
    ads = 1;
  }
  return outcome * ads;
}

float RewardsBar::GetResourceValue(float value) const {
  // With a base of 10 and a multiplier of 0.3, the float product is exactly 3 and stays 3. In
  // double precision the float 0.3 would give slightly more than 3, and rounding up would make it
  // 4.
  const float product = value * GetLevelRewardsMultiplier();  // single precision, then rounded up
  return std::ceil(product);
}

// Null when there is no layout; the callers then skip the views but still keep the amounts.
engine::Transform* RewardsBar::LayoutTransform() const {
  engine::LayoutGroup* l = layout.Get();
  return l != nullptr ? l->transform() : nullptr;
}

void RewardsBar::Show(float levelRewardMultiplier, bool isLevelFailed) {
  this->levelRewardMultiplier = levelRewardMultiplier;
  this->isLevelFailed = isLevelFailed;
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
  ClearLayout();
  BuildResources();
  // The items are rolled on the first show and reach the inventory exactly once: a second show
  // of the same bar (or a rebuild) shows the same items and adds nothing.
  if (!itemsRolled) {
    // Remembered even when the roll gives no items, so a level without items is not rolled again
    // on the next show.
    itemsRolled = true;
    if (itemsReward.empty()) itemsReward = GetRewardData(isLevelFailed).items;
  }
  if (!itemsGranted) {
    itemsGranted = true;
    // AddItem writes each item's new uniqueID back, which the cards then show.
    for (InventoryItem& item : itemsReward) InventoryService::AddItem(item);
  }
  BuildItemViews();
}

void RewardsBar::Hide() {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c);
}

// Replaces the previous ad multiplier instead of stacking on it, and starts again from the base
// amount so that rounding happens once. A base of 5 at 0.3 shows 2; doubling by an ad gives 5 *
// 0.6 = 3, not 4.
void RewardsBar::AddAdsMultiplier(float multiplier) {
  adsMultiplier = multiplier;
  ClearLayout();
  BuildResources();
  BuildItemViews();
}

void RewardsBar::AddReward() {
  if (rewardCredited) {
    engine::Debug::LogWarning("RewardsBar: the level reward was credited already; nothing more is credited.");
    return;
  }
  // The flag is set before the credits: a listener of the currency events that closes the screen
  // again must not credit a second time.
  rewardCredited = true;
  if (!Service::Has<ResourcesData>()) {
    engine::Debug::LogError("RewardsBar: no currency service; the level reward is not credited.");
    return;
  }
  ResourcesData& resources = Service::Get<ResourcesData>();
  // A copy, because a currency listener that causes a rebuild would clear resourcesReward during
  // the loop.
  const std::vector<Consumable> credits = resourcesReward;
  for (const Consumable& c : credits) resources.Add(Consumable(c.type, c.value), IncomePlace);
}

void RewardsBar::ClearLayout() {
  resourcesView.clear();
  itemViews.clear();
  engine::Transform* parent = LayoutTransform();
  if (parent == nullptr) return;
  // Counting upwards works because destroyed objects stay in place until the end of the frame, so
  // the child count does not shrink during the loop. Everything under the layout goes, whoever
  // created it.
  for (size_t i = 0; i < parent->childCount(); ++i) engine::Destroy(parent->GetChild(i)->gameObject());
}

void RewardsBar::BuildResources() {
  // The amounts are filled in before the template and layout are checked, so a display problem
  // does not cost the player the credit.
  resourcesReward.clear();
  // Only the currencies are needed here; the items of the bar were rolled once in Show.
  for (const Consumable& c : AllLevelsRewardsData::GetResourcesReward(SavedLevel()))
    resourcesReward.emplace_back(c.type, GetResourceValue(c.value));
  engine::Transform* parent = LayoutTransform();
  if (resourceViewPrefab == nullptr || parent == nullptr) {
    if (!resourcesReward.empty()) engine::Debug::LogError("RewardsBar: no currency view template or layout; the amounts are not shown.");
    return;
  }
  for (const Consumable& c : resourcesReward) {
    ::ResourceView* view = engine::Instantiate(resourceViewPrefab, parent);
    if (view == nullptr) continue;
    view->resourceType = c.type;
    // The amount is already whole after rounding up, so printing no decimals loses nothing.
    view->SetText(Screens::FormatText(resourceViewTextFormat, fmt::format("{:.0f}", c.value)));
    if (const ResourceData* data = AllResourcesData::GetData(c.type)) view->SetIcon(data->icon);
    else engine::Debug::LogError(fmt::format("RewardsBar: currency {} has no display data; its icon is not set.", static_cast<int>(c.type)));
    resourcesView.emplace_back(view);
  }
}

// Draws the stored items without rolling or granting, which is what makes it usable for rebuilds.
void RewardsBar::BuildItemViews() {
  engine::Transform* parent = LayoutTransform();
  if (itemsReward.empty() || parent == nullptr) return;
  InventoryRewardsItemViewFactory factory(itemViewPrefab);
  for (InventoryItemView* view : factory.Create(itemsReward, parent))
    if (view != nullptr) itemViews.emplace_back(view);
}

}  // namespace Core::UI::Level
