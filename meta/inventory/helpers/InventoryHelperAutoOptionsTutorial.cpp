/*
 * Watches the helper buttons during a visit and decides whether to point at one of them. OnEnable
 * notes which helpers are available, presses take them off that list, and OnDisable turns what is
 * left into a saved ignore count. That count is read at the next enable, so a visit never triggers
 * the spotlight by its own ignoring.
 */
#include "meta/inventory/helpers/InventoryHelperAutoOptionsTutorial.h"

#include <algorithm>

#include "core/saves/SaveLoadSystem.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "meta/shop/ShopService.h"
#include "platform/engine/Debug.h"
#include "publisher_sdk/HalvoraManager.h"

using Core::Infrastructure::Saves::SaveLoadSystem;

void InventoryHelperAutoOptionsTutorial::Awake() {
  OverwriteFromRemote(isOverwriteDataFromRemote, HalvoraSpace::HalvoraManager::remoteConfig.InventoryHelpersTutorialData,
                      remoteData, "InventoryHelpersTutorialData");
  saveData = SaveLoadSystem::Load<SaveData>(saveID);
}

bool InventoryHelperAutoOptionsTutorial::IsAvailable() const {
  // With maxUsageCount 2, saved counts of 0 and 1 pass and 2 ends the nudge.
  return remoteData.isEnabled && ShopService::IsAvailable() && saveData.usageCount < remoteData.maxUsageCount &&
         GameLevelsManager::CurrentLevelIndex() >= remoteData.startFromLevel;
}

void InventoryHelperAutoOptionsTutorial::OnEnable() { Initialize(); }

void InventoryHelperAutoOptionsTutorial::Initialize() {
  ignoredHelpers.clear();
  if (!IsAvailable()) return;
  // A snapshot at opening: a helper that becomes available later in the visit is not added, so
  // leaving it alone does not count as ignoring.
  for (const HelperData& d : helpersData)
    if (InventoryHelperAutoOption* h = d.helper.Get(); h && h->IsAvailable()) ignoredHelpers.emplace_back(h);
  helpersMap.clear();
  invoked.Reset();
  for (const HelperData& d : helpersData) {
    InventoryHelperAutoOption* h = d.helper.Get();
    if (h == nullptr) continue;
    // For a repeated button, emplace keeps the first id and fails; skipping the rest avoids a
    // second subscription to the same helper.
    if (!helpersMap.emplace(h, d.id).second) {
      engine::Debug::LogError("InventoryHelperAutoOptionsTutorial: the button '" + d.id + "' is listed twice.");
      continue;
    }
    invoked += h->OnInvoked.Subscribe([this](InventoryHelperAutoOption* pressed) {
      auto& list = ignoredHelpers;
      list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.Get() == pressed; }), list.end());
    });
  }
  // Runs after the map is filled, because InvokeHelperTutorial takes the button's id from it.
  if (saveData.ignoreCount >= remoteData.maxIgnoreCount) InvokeTutorial();
}

void InventoryHelperAutoOptionsTutorial::OnDisable() { CheckIgnoredHelpers(); }

void InventoryHelperAutoOptionsTutorial::CheckIgnoredHelpers() {
  if (ignoredHelpers.empty()) return;
  // Emptied before counting, so one visit adds at most one, however many helpers are left in the
  // list.
  ignoredHelpers.clear();
  ++saveData.ignoreCount;
  Save();
}

void InventoryHelperAutoOptionsTutorial::InvokeTutorial() {
  // List order decides: the first available helper gets the spotlight and the rest are passed
  // over. With none available, nothing is requested.
  for (const HelperData& d : helpersData)
    if (InventoryHelperAutoOption* h = d.helper.Get(); h && h->IsAvailable()) {
      InvokeHelperTutorial(h);
      return;
    }
}

void InventoryHelperAutoOptionsTutorial::InvokeHelperTutorial(InventoryHelperAutoOption* helper) {
  // Subscribed before the spotlight is requested, so a press made as soon as it shows is already
  // counted.
  forced = helper->OnInvoked.Subscribe([this](InventoryHelperAutoOption*) {
    // The press that follows the spotlight; the subscription ends inside its own raise, which the
    // event's snapshot allows.
    forced.Reset();
    HideSpotlightRequest();
    ++saveData.usageCount;
    Save();
  });
  const std::string id = helpersMap.count(helper) ? helpersMap.at(helper) : std::string();
  ShowSpotlightRequest(id, helper);
}

void InventoryHelperAutoOptionsTutorial::OnDestroy() {
  invoked.Reset();
  forced.Reset();
}

void InventoryHelperAutoOptionsTutorial::Save() { SaveLoadSystem::Save(saveID, saveData, false); }
