/*
 * Runs the shop's grants over one saved queue of lootboxes, a timer lock and two purchase flags.
 * OnServiceCreated overlays the remote values, restores the queue and the timer, and opens the
 * shop now or on a later level change. Single lootboxes and packs push to the back of the queue;
 * ShowNextLootbox raises the request for its front, and LootboxHidden removes that entry and moves
 * on. The showing flag keeps this to one lootbox at a time, even when listeners grant more in
 * between.
 */
#include "meta/shop/ShopService.h"

#include <fmt/format.h>

#include "core/ads/AdsProvider.h"
#include "core/extensions/NumberExtensions.h"
#include "core/saves/PersistentData.h"
#include "core/saves/SaveLoadSystem.h"
#include "core/services/Service.h"
#include "meta/RecordChecks.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/shop/LootboxDropGenerator.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"

namespace {

using Core::Infrastructure::Saves::SaveLoadSystem;
using Core::InventorySystem::Inventory::InventoryService;
using Infrastructure::Services::AdsProvider;
using Infrastructure::Services::PersistentData;
using Infrastructure::Services::Service;

void LogWrong(const std::string& text) { engine::Debug::Log(Extensions::SetColor(text, engine::Color(1, 0, 0, 1))); }

std::string RemoteProblem(const ShopService::RemoteData& r) {
  const std::pair<const char*, int> values[] = {
      {"adLootboxTimerInMinutes", r.adLootboxTimerInMinutes},
      {"noAdsSoftCurrencyValue", r.noAdsSoftCurrencyValue},
      {"noRvSoftCurrencyValue", r.noRvSoftCurrencyValue},
      {"legendaryPackSoftCurrencyValue", r.legendaryPackSoftCurrencyValue},
      {"legendaryPackInventoryCurrencyValue", r.legendaryPackInventoryCurrencyValue},
      {"legendaryPackLootboxCount", r.legendaryPackLootboxCount},
  };
  // Stops at the first negative field in list order; zero passes, so a reward or the lock can be
  // tuned down to nothing.
  for (const auto& [field, value] : values)
    if (value < 0) return fmt::format("{} is negative ({})", field, value);
  return {};
}

bool FlagSet(const char* key) { return engine::Prefs::GetInt(key, 0) == 1; }

void SetFlag(const char* key) {
  engine::Prefs::SetInt(key, 1);
  engine::Prefs::Save();
}

}  // namespace

const ShopService::RemoteData& ShopService::Remote() {
  static const RemoteData defaults;
  // Until HandleRemoteData has run, the answer is the initial values of the struct, not the
  // authored ones.
  return remote != nullptr ? *remote : defaults;
}

void ShopService::OnServiceCreated() {
  HandleRemoteData();
  saveData = Meta::LoadRecord<SaveData>(saveID);
  showing = false;
  adLootboxTimer = std::make_unique<SavableTimer>(nullptr, AdLootboxTimerID);
  // A lock whose end passed while the game was closed completes now; one still running counts
  // down on the shared runner.
  if (adLootboxTimer->HasProgress()) adLootboxTimer->Resume();
  // Static, so a value left by an earlier service must be cleared before the gate is tested.
  isAvailable = false;
  if (IsServiceAvailable()) {
    Activate();
  } else {
    levelChanged = Service::Get<PersistentData>().general->gameLevelIndex.OnValueChanged.Subscribe([this](const int&) {
      if (!IsServiceAvailable()) return;
      // Dropped before Activate, so further level changes do not raise OnAvailable again.
      levelChanged.Reset();
      Activate();
    });
  }
}

void ShopService::OnServiceDestroyed() {
  levelChanged.Reset();
  if (adLootboxTimer) adLootboxTimer->Stop();
}

void ShopService::HandleRemoteData(RemoteDataBase*) {
  // Captured on the first call only; later calls start again from it, so values from an earlier
  // overlay do not linger.
  if (!authored) authored = remoteData;
  remoteData = *authored;
  const std::string& text = HalvoraSpace::HalvoraManager::remoteConfig.ShopData;
  if (isOverwriteDataFromRemote && !engine::Json::IsBlank(text)) {
    OverwriteFromRemote(true, text, remoteData, "ShopData");
    if (std::string problem = RemoteProblem(remoteData); !problem.empty()) {
      Meta::RefuseRemote("ShopData", problem);
      // One bad field rejects the whole overlay, including values already written into remoteData.
      remoteData = *authored;
    }
  }
  remote = &remoteData;
}

bool ShopService::IsServiceAvailable() const {
  return Remote().availableAfterLevel < Service::Get<PersistentData>().general->gameLevelIndex.value();
}

void ShopService::Activate() {
  // Set before the event, so a listener that asks IsAvailable already gets true.
  isAvailable = true;
  OnAvailable();
}

void ShopService::Save() const { SaveLoadSystem::Save(saveID, saveData, true); }

// ---- Lootboxes ----

void ShopService::GrantLootbox(LootboxType type, std::vector<InventoryItem> items) {
  for (InventoryItem& item : items) InventoryService::AddItem(item);
  // Queued with isGranted true, so ShowNextLootbox shows these items without adding them a second
  // time.
  saveData.pendingLootboxes.push_back({type, std::move(items), true});
  Save();
  ShowNextLootbox();
}

void ShopService::GrantLootbox(LootboxType type, LootboxDropGenerator& generator) { GrantLootbox(type, generator.GetItems()); }

void ShopService::ShowNextLootbox() {
  if (showing || saveData.pendingLootboxes.empty()) return;
  // Set first: a listener of the adds below that grants a lootbox only queues it.
  showing = true;
  if (!saveData.pendingLootboxes.front().isGranted) {
    // Copies: the inventory's listeners run inside AddItem and may grant lootboxes themselves.
    std::vector<InventoryItem> items = saveData.pendingLootboxes.front().items;
    for (InventoryItem& item : items) InventoryService::AddItem(item);
    // Looked up again after the adds: a listener may have queued a lootbox at the back, and
    // growing the vector invalidates earlier references to its entries.
    PendingLootbox& owed = saveData.pendingLootboxes.front();
    owed.items = std::move(items);
    owed.isGranted = true;
    Save();
  }
  // A copy, because a listener that calls LootboxHidden inside the event erases the head whose
  // items are being passed.
  const PendingLootbox shown = saveData.pendingLootboxes.front();
  ShowLootboxRequest(shown.lootboxType, shown.items);
}

void ShopService::LootboxHidden() {
  // A stray or repeated call stops here; otherwise it would erase a lootbox that has not been
  // shown.
  if (!showing) return;
  showing = false;
  if (!saveData.pendingLootboxes.empty()) saveData.pendingLootboxes.erase(saveData.pendingLootboxes.begin());
  Save();
  ShowNextLootbox();
}

// ---- The ad lootbox ----

ShopService::AdLootboxState ShopService::GetAdLootboxState(bool isFree) const {
  if (adLootboxTimer->IsCompleted()) return isFree ? AdLootboxState::Free : AdLootboxState::Rv;
  return AdLootboxState::Timer;
}

bool ShopService::HasFreeReward(bool isFree) const {
  return isFree || Service::Get<PersistentData>().general->autoRvEnabled.value();
}

void ShopService::StartLock() {
  SavableTimer& timer = *adLootboxTimer;
  // A run whose end has passed but that was not marked completed would be kept by Start: close it
  // so that the new lock starts from now.
  if (timer.IsCompleted() && timer.HasProgress()) timer.Complete();
  // The setting is in minutes and the timer counts seconds: 240 gives 14400.
  timer.Start(Remote().adLootboxTimerInMinutes * 60, true);
}

ShopService::AdLootboxClaim ShopService::ClaimAdLootbox(LootboxType type, bool isFree, LootboxDropGenerator* predefined,
                                                        LootboxDropGenerator* random) {
  // Switched-off rewarded ads do not lift the lock: only isFree gets past it.
  if (!isFree && !adLootboxTimer->IsCompleted()) {
    LogWrong(fmt::format("Something wrong: the ad lootbox is locked for {} more seconds.", adLootboxTimer->RemainingSeconds()));
    return AdLootboxClaim::Locked;
  }
  LootboxDropGenerator* generator = isFree ? predefined : random;
  if (generator == nullptr) {
    engine::Debug::LogError("ShopService: the ad lootbox has no drop generator; nothing is granted.");
    return AdLootboxClaim::Refused;
  }
  // Drawn before the ad: the generator may be gone when the ad ends.
  std::vector<InventoryItem> items = generator->GetItems();
  if (HasFreeReward(isFree)) {
    GrantLootbox(type, std::move(items));
    StartLock();
    return AdLootboxClaim::Granted;
  }
  // The token dies with this service, so a callback arriving later sees it expired and returns
  // before touching any member.
  std::weak_ptr<int> alive = lifetime;
  const bool accepted =
      AdsProvider::TryShowRewarded(AdLootboxPlace, [this, alive, type, items = std::move(items)](bool success) mutable {
        if (!success || alive.expired()) return;
        // Two claims started before either ad ended: only the first one grants.
        if (!adLootboxTimer->IsCompleted()) {
          LogWrong("Something wrong: the ad lootbox was claimed while this ad was showing; nothing more is granted.");
          return;
        }
        GrantLootbox(type, std::move(items));
        StartLock();
      });
  return accepted ? AdLootboxClaim::WaitingForAd : AdLootboxClaim::NoRewardedAd;
}

// ---- Packs ----

bool ShopService::GrantNoAdsPack() {
  if (FlagSet(NoAdsPurchasedKey)) {
    engine::Debug::Log("ShopService: the no-ads pack was granted before; nothing more is granted.");
    return false;
  }
  // Set before the credit, so a delivery repeated after an interruption cannot pay twice.
  SetFlag(NoAdsPurchasedKey);
  HalvoraSpace::Halvora::NoAds();
  Service::Get<ResourcesData>().Add(ConsumableType::SoftCurrency, static_cast<float>(Remote().noAdsSoftCurrencyValue),
                                    IncomePlace);
  return true;
}

bool ShopService::GrantNoRvPack() {
  if (FlagSet(NoRvPurchasedKey)) {
    engine::Debug::Log("ShopService: the no-rewarded-ads pack was granted before; nothing more is granted.");
    return false;
  }
  SetFlag(NoRvPurchasedKey);
  // This pack includes the no-ads one: with both flags set, ShopPurchaseGrants switches ads off
  // again at start if needed, and GrantNoAdsPack returns false from now on.
  SetFlag(NoAdsPurchasedKey);
  Service::Get<PersistentData>().general->autoRvEnabled.SetValue(true);
  HalvoraSpace::Halvora::NoAds();
  Service::Get<ResourcesData>().Add(ConsumableType::SoftCurrency, static_cast<float>(Remote().noRvSoftCurrencyValue),
                                    IncomePlace);
  return true;
}

void ShopService::GrantLegendaryPack(LootboxType type, LootboxDropGenerator& generator) {
  const RemoteData& r = Remote();
  // The owed lootboxes are saved before anything is credited.
  for (int i = 0; i < r.legendaryPackLootboxCount; ++i)
    saveData.pendingLootboxes.push_back({type, generator.GetItems(), false});
  // Each lootbox drew its own items above; with isGranted false they enter the inventory only when
  // their turn comes. With a count of 5 and an empty queue, the first is added and shown below and
  // four stay owed.
  Save();
  ResourcesData& resources = Service::Get<ResourcesData>();
  resources.Add(ConsumableType::SoftCurrency, static_cast<float>(r.legendaryPackSoftCurrencyValue), IncomePlace);
  resources.Add(ConsumableType::InventoryCurrency, static_cast<float>(r.legendaryPackInventoryCurrencyValue), IncomePlace);
  // Does nothing while another lootbox is showing; the pack then waits for LootboxHidden.
  ShowNextLootbox();
}
