/*
 * Runs the talent tracks from tuning and saved purchases to prices, sales and bonuses.
 * OnServiceCreated prepares the tuning and the save, then opens the track at once or waits for a
 * level change. BuyTalent pays with currency and BuyAdTalent with an ad; both end in
 * PurchaseTalent, which records, saves and announces. The save, the published tuning and the
 * availability flag are static, so static queries share them without an instance. The number of
 * main talents bought doubles as the next index, which is why that track must be bought in order.
 */
#include "meta/talents/TalentService.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/ads/AdsProvider.h"
#include "core/extensions/NumberExtensions.h"
#include "core/saves/PersistentData.h"
#include "core/saves/SaveLoadSystem.h"
#include "core/services/Service.h"
#include "meta/RecordChecks.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/player/TalentsStats.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "publisher_sdk/HalvoraManager.h"

namespace {

using Core::Infrastructure::Saves::SaveLoadSystem;
using Core::Stats::Modifiers::StatModifierType;
using Infrastructure::Services::AdsProvider;
using Infrastructure::Services::PersistentData;
using Infrastructure::Services::Service;

void LogWrong(const std::string& text) { engine::Debug::Log(Extensions::SetColor(text, engine::Color(1, 0, 0, 1))); }

// Returns the first problem found, or an empty text when the record is usable. A talentCostConst
// of 0 passes and makes the computed cost 0; a negative power passes too and makes later talents
// cheaper.
std::string RemoteProblem(const Core::MainMenu::RemoteData& r) {
  if (!std::isfinite(r.talentCostConst) || r.talentCostConst < 0) return "talentCostConst is negative or not a number";
  if (!std::isfinite(r.talentCostMult) || r.talentCostMult <= 0) return "talentCostMult is not above 0";
  if (!std::isfinite(r.talentCostPow)) return "talentCostPow is not a number";
  if (!std::isfinite(r.upgradeMod) || r.upgradeMod <= 0) return "upgradeMod is not above 0";
  return {};
}

}  // namespace

const Core::MainMenu::RemoteData& TalentService::Remote() {
  // Gives callers the struct's defaults until HandleRemoteData has published a record.
  static const Core::MainMenu::RemoteData defaults;
  return remote != nullptr ? *remote : defaults;
}

// The order matters: the gate at the end reads the tuning, and Migrate extends the lists that Load
// has just filled.
void TalentService::OnServiceCreated() {
  HandleRemoteData();
  isAvailable = false;
  Load();
  Migrate();
  talentsData = data;
  Core::InventorySystem::Talents::TalentsStats::Install(this);
  if (data == nullptr) engine::Debug::LogError("TalentService " + name + ": no talents data is set; talents give no bonus.");
  if (IsServiceAvailable()) {
    Activate();
  } else {
    levelChanged = Service::Get<PersistentData>().general->gameLevelIndex.OnValueChanged.Subscribe([this](const int&) {
      if (!IsServiceAvailable()) return;
      // Dropped before activating, so further level changes cannot open the track a second time.
      levelChanged.Reset();
      Activate();
    });
  }
}

void TalentService::OnServiceDestroyed() {
  levelChanged.Reset();
  Core::InventorySystem::Talents::TalentsStats::Uninstall(this);
}

void TalentService::HandleRemoteData(RemoteDataBase*) {
  // The authored values are kept on the first call only. Later calls start from them again, so
  // values from an earlier overlay do not linger when the new text omits them.
  if (!authored) authored = remoteData;
  remoteData = *authored;
  const std::string& text = HalvoraSpace::HalvoraManager::remoteConfig.TalentsData;
  if (isOverwriteDataFromRemote && !engine::Json::IsBlank(text)) {
    OverwriteFromRemote(true, text, remoteData, "TalentsData");
    if (std::string problem = RemoteProblem(remoteData); !problem.empty()) {
      Meta::RefuseRemote("TalentsData", problem);
      // One bad value discards the whole overlay, not just that field, so costs never mix refused
      // and accepted remote values.
      remoteData = *authored;
    }
  }
  remote = &remoteData;
}

void TalentService::Load() {
  saveData = Meta::LoadRecord<SaveData>(saveID);
  for (std::vector<int>* list : {&saveData.purchasedTalents, &saveData.purchasedAdTalents}) {
    const size_t before = list->size();
    // A negative entry matches no talent but would still raise the count, and with it the next
    // main index.
    std::erase_if(*list, [](int i) { return i < 0; });
    if (list->size() != before)
      engine::Debug::LogError("Saved record \"" + saveID + "\": negative talent indices are left out.");
  }
}

// Only the number of old Purchased entries matters, not their positions: three of them with [0,1]
// already listed add just 2. Indices already present are skipped, so repeating this at every start
// adds nothing new.
void TalentService::Migrate() {
  const auto purchased = std::count_if(saveData.talentsStatesData.begin(), saveData.talentsStatesData.end(),
                                       [](const TalentStateData& t) { return t.state == TalentState::Purchased; });
  auto& main = saveData.purchasedTalents;
  for (int i = 0; i < static_cast<int>(purchased); ++i)
    if (std::find(main.begin(), main.end(), i) == main.end()) main.push_back(i);
  Save();
}

void TalentService::Save() const { SaveLoadSystem::Save(saveID, saveData, false); }

void TalentService::Activate() {
  CreateTalentsTabRequest();
  isAvailable = true;
  OnAvailable();
}

bool TalentService::IsServiceAvailable() const {
  // Strictly greater: with the default of 1, level index 1 keeps the track closed and 2 opens it.
  return Remote().availableAfterLevel < Service::Get<PersistentData>().general->gameLevelIndex.value();
}

bool TalentService::HasAvailableTalent() const {
  const Consumable cost = GetTalentCost(TargetTalentIndex());
  return Service::Get<ResourcesData>().HasValue(cost.type, cost.value);
}

bool TalentService::HasPurchasedTalent(int talentIndex, bool isAdTalent) {
  const std::vector<int>& list = isAdTalent ? saveData.purchasedAdTalents : saveData.purchasedTalents;
  return std::find(list.begin(), list.end(), talentIndex) != list.end();
}

// With the default tuning, index 0 costs 2 x 100 x 1 = 200. Index 1 gives 2 x 100 x 2^0.4, about
// 263.9, which rounds to 260.
Consumable TalentService::GetTalentCost(int talentIndex) {
  const Core::MainMenu::RemoteData& r = Remote();
  const float p = std::pow(static_cast<float>(talentIndex + 1), r.talentCostPow);
  // Keep the grouping: float results depend on it, and a changed last bit could move a price
  // across a rounding boundary.
  const float raw = r.upgradeMod * (r.talentCostMult * (r.talentCostConst * p));
  const int once = Extensions::RoundToValue(raw, 10, Extensions::RoundType::CLOSEST);
  const int twice = Extensions::RoundToValue(static_cast<float>(once), 10, Extensions::RoundType::CLOSEST);
  return Consumable(ConsumableType::SoftCurrency, static_cast<float>(twice));
}

TalentService::StatModifier TalentService::GetTalentModifier(int talentIndex, bool isAdTalent) {
  const std::vector<StatModifier>* list = nullptr;
  if (talentsData != nullptr)
    list = isAdTalent ? &talentsData->remoteData.adTalentsModifiersOrder : &talentsData->remoteData.talentsModifiersOrder;
  if (list == nullptr || list->empty()) {
    engine::Debug::LogError(fmt::format("TalentService: the {} track has no bonus; talent {} adds nothing.",
                                        isAdTalent ? "ad talents" : "talents", talentIndex));
    return StatModifier(Core::Stats::StatType::None, 0.0f, StatModifierType::Flat);
  }
  const int count = static_cast<int>(list->size());
  // Wraps into 0 to count - 1 even for negative indices, since % keeps the sign in C++: with 5
  // bonuses, 7 gives 2 and -1 gives 4.
  const int at = ((talentIndex % count) + count) % count;
  return StatModifier((*list)[static_cast<size_t>(at)]);
}

// With 3 main talents bought only index 3 passes; 2 would be a repeat and 4 a skip. Ad talents
// have no order here and need only be non-negative and not yet owned.
bool TalentService::CanPurchaseTalent(int talentIndex, bool isAdTalent) {
  if (!isAdTalent) return talentIndex == TargetTalentIndex();
  return talentIndex >= 0 && !HasPurchasedTalent(talentIndex, true);
}

bool TalentService::PurchaseTalent(int talentIndex, bool isAdTalent) {
  if (!CanPurchaseTalent(talentIndex, isAdTalent)) {
    LogWrong(fmt::format("Something wrong: {} {} cannot be bought now; nothing is recorded.",
                         isAdTalent ? "ad talent" : "talent", talentIndex));
    return false;
  }
  (isAdTalent ? saveData.purchasedAdTalents : saveData.purchasedTalents).push_back(talentIndex);
  Save();
  // Raised last, so listeners that query the service already see the talent as bought.
  OnTalentPurchased(talentIndex, isAdTalent);
  return true;
}

bool TalentService::BuyTalent(int talentIndex) {
  // A purchase started from a listener of this one's events waits its turn: refused.
  if (buying || !CanPurchaseTalent(talentIndex, false)) {
    LogWrong(fmt::format("Something wrong: talent {} cannot be bought now; nothing is spent.", talentIndex));
    return false;
  }
  const Consumable cost = GetTalentCost(talentIndex);
  ResourcesData& resources = Service::Get<ResourcesData>();
  if (!resources.HasValue(cost.type, cost.value)) return false;
  // The talent is not recorded until after the payment, so a listener reacting to the balance
  // change would still pass CanPurchaseTalent and could pay for the same index again. The flag
  // closes that gap.
  buying = true;
  const bool paid = resources.Remove(cost.type, cost.value, PurchasePlace);
  // A refused payment stops here through the short circuit, so nothing is recorded without being
  // paid for.
  const bool bought = paid && PurchaseTalent(talentIndex, false);
  buying = false;
  return bought;
}

bool TalentService::BuyAdTalent(int talentIndex) {
  if (!CanPurchaseTalent(talentIndex, true)) {
    LogWrong(fmt::format("Something wrong: ad talent {} cannot be bought now.", talentIndex));
    return false;
  }
  // The callback holds a weak reference, which lets it detect a destroyed service without keeping
  // the token alive. The returned bool concerns the ad request; the purchase itself is recorded in
  // the callback.
  std::weak_ptr<int> alive = lifetime;
  return AdsProvider::TryShowRewarded(RewardedPlace, [this, alive, talentIndex](bool success) {
    // The ad may end after the service is gone, or after the same talent was bought meanwhile
    // (PurchaseTalent refuses that).
    if (success && !alive.expired()) PurchaseTalent(talentIndex, true);
  });
}

std::vector<TalentService::StatModifier> TalentService::GetTalentsModifiers() const {
  std::vector<StatModifier> modifiers;
  // Main talents are taken by count rather than from the saved list, relying on their being bought
  // in order; ad talents can have gaps, so their stored indices are used.
  for (int i = 0; i < TargetTalentIndex(); ++i) modifiers.push_back(GetTalentModifier(i, false));
  for (int a : saveData.purchasedAdTalents) modifiers.push_back(GetTalentModifier(a, true));
  return modifiers;
}

void TalentService::ShowTalentsTab() { ShowTalentsTabRequest(); }
