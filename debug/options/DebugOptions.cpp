/*
 * Connects the debug panel to the game: Options binds editors to this object's fields and buttons
 * to its methods, and OnStartup hands those entries to the panel. Editing a field alone changes
 * nothing in the game; the matching button reads the field and passes it to a service, the engine
 * or saved data. The currency buttons share PrepareResourceChange, which must run before the count
 * is used. The panel holds pointers into the instance, so the entries have to be removed before
 * the instance is destroyed.
 */
#include "debug/options/DebugOptions.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/ads/AdsProvider.h"
#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "debug/fps/FPSCounterMarker.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"
#include "platform/debug_panel/DebugPanel.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using debug_panel::DebugOption;
using Infrastructure::Services::Service;

// A second call replaces the instance: the old entries are removed while their object still
// exists, and the new one starts from the default field values.
void DebugOptions::OnStartup() {
  if (current) debug_panel::DebugPanel::RemoveOptionContainer(current.get());
  current = std::make_unique<DebugOptions>();
  debug_panel::DebugPanel::AddOptionContainer(current.get(), current->Options());
}

// The entries go first, because they point at fields of the object that reset destroys. Without an
// instance this does nothing, so it can be called twice.
void DebugOptions::Shutdown() {
  if (!current) return;
  debug_panel::DebugPanel::RemoveOptionContainer(current.get());
  current.reset();
}

// The entries keep addresses of this object's fields and lambdas that capture this, so they are
// valid only as long as the object lives at the same address.
std::vector<DebugOption> DebugOptions::Options() {
  using R = InventoryRarity;
  using A = DebugTools::ArtSetting;
  std::vector<DebugOption> o;
  o.push_back(DebugOption::Choice("Resource", 1, "Resource Type:", &ResourceType,
                                  {{"None", ConsumableType::None},
                                   {"SoftCurrency", ConsumableType::SoftCurrency},
                                   {"HardCurrency", ConsumableType::HardCurrency},
                                   {"InventoryCurrency", ConsumableType::InventoryCurrency},
                                   {"Energy", ConsumableType::Energy}},
                                  1000));
  // The count is a double, so it can hold fractions and values beyond the balance limit;
  // WholeCount deals with both when a button is pressed.
  o.push_back(DebugOption::Number("Resource", 2, "Count:", &ResourceCount, 1000));
  o.push_back(DebugOption::Button("Resource", 3, "Apply", [this] { ApplyResourceValue(); }));
  o.push_back(DebugOption::Button("Resource", 4, "Add", [this] { AddResourceValue(); }));
  o.push_back(DebugOption::Button("Resource", 5, "Zero", [this] { ZeroResourceValue(); }));
  o.push_back(DebugOption::Button("Resource", 6, "Max", [this] { MaxResourceValue(); }));
  o.push_back(DebugOption::Range("Time Scale", 1, "TimeScale:", &TimeScale, 0, 10));
  o.push_back(DebugOption::Button("Time Scale", 2, "Apply", [this] { ApplyTimeScaleValue(); }));
  o.push_back(DebugOption::Toggle("ADS", 1, "EnableInterstitial", &IsEnableInterstitial));
  o.push_back(DebugOption::Button("ADS", 2, "Apply", [this] { ApplyEnableInterstitial(); }));
  o.push_back(DebugOption::Toggle("ADS", 3, "EnableAutoReward", &IsAutoRewardEnable));
  o.push_back(DebugOption::Button("ADS", 4, "Apply", [this] { ApplyAutoRewardEnabled(); }));
  o.push_back(DebugOption::Button("FPS", 1, "Enable FPS Counter", [this] { EnableFPSCounter(); }));
  o.push_back(DebugOption::Button("FPS", 2, "Disable FPS Counter", [this] { DisableFPSCounter(); }));
  o.push_back(DebugOption::Number("Level", 1, "Level Number:", &LevelNumber, 1));
  o.push_back(DebugOption::Button("Level", 2, "Load Level", [this] { ApplyLoadLevel(); }));
  o.push_back(DebugOption::Choice("Inventory", 1, "Inventory Items Rarity:", &InventoryItemsRarity,
                                  {{"None", R::None},
                                   {"Common", R::Common},
                                   {"Uncommon", R::Uncommon},
                                   {"Rare", R::Rare},
                                   {"Epic", R::Epic},
                                   {"Legendary", R::Legendary},
                                   {"Epic_1", R::Epic_1},
                                   {"Epic_2", R::Epic_2},
                                   {"Epic_3", R::Epic_3},
                                   {"Legendary_1", R::Legendary_1},
                                   {"Legendary_2", R::Legendary_2},
                                   {"Legendary_3", R::Legendary_3},
                                   {"Legendary_4", R::Legendary_4},
                                   {"Mythical", R::Mythical}},
                                  1));
  o.push_back(DebugOption::Number("Inventory", 2, "Inventory Items Count:", &InventoryItemsCount, 1));
  o.push_back(DebugOption::Button("Inventory", 3, "Add to Inventory", [this] { AddItemsToInventory(); }));
  o.push_back(DebugOption::Choice("Art Settings", 1, "Art Setting:", &ArtSetting,
                                  {{"None", A::None},
                                   {"Hills", A::Hills},
                                   {"Desert", A::Desert},
                                   {"Snow", A::Snow},
                                   {"Japan", A::Japan},
                                   {"Berlin", A::Berlin},
                                   {"Tropic", A::Tropic}},
                                  1));
  o.push_back(DebugOption::Button("Art Settings", 2, "Change Setting", [this] { ChangeArtSetting(); }));
  o.push_back(DebugOption::Button("Empty Space", 1, "Empty Space Button", [this] { EmptySpace(); }));
  return o;
}

// Called by the four currency buttons, including Zero and Max, which do not use the count but are
// still refused when it is negative.
bool DebugOptions::PrepareResourceChange() {
  // Written so that a count that is not a number fails too.
  if (!(ResourceCount >= 0)) return false;
  // The field itself is changed, not a local copy, so SoftCurrency stays selected for later
  // presses.
  if (ResourceType == ConsumableType::None) ResourceType = ConsumableType::SoftCurrency;
  return true;
}

// Expects a count that has passed PrepareResourceChange: a value that is not a number would fail
// the comparison below and come out as MaxBalance. Fractions are cut, not rounded, so 1999.9 gives
// 1999, and an infinite count gives MaxBalance with the warning.
double DebugOptions::WholeCount(std::string_view button) const {
  const double whole = std::trunc(ResourceCount);
  if (whole <= MaxBalance) return whole;
  engine::Debug::LogWarning(fmt::format("DebugOptions: \"{}\" with the count {} goes only up to the balance {}.", button,
                                        ResourceCount, MaxBalance));
  return MaxBalance;
}

void DebugOptions::ApplyResourceValue() {
  if (!PrepareResourceChange()) return;
  const double value = WholeCount("Apply");
  // A float holds whole numbers exactly only up to 2^24, so a larger count may be rounded:
  // 16777217 is passed as 16777216. MaxBalance is a power of two and passes unchanged.
  Service::Get<ResourcesData>().SetValue(ResourceType, static_cast<float>(value), CurrencyPlace);
}

// Reads the balance after PrepareResourceChange, since that call may switch the type to
// SoftCurrency. With a balance of 2147482624 and a count of 5000, the room is 1024 and only 1024
// is added.
void DebugOptions::AddResourceValue() {
  if (!PrepareResourceChange()) return;
  auto& resources = Service::Get<ResourcesData>();
  double amount = WholeCount("Add");
  // The sum stays at or under the highest balance: only the room left is added.
  const double room = MaxBalance - static_cast<double>(resources.GetValue(ResourceType));
  if (amount > room) {
    engine::Debug::LogWarning(fmt::format("DebugOptions: \"Add\" adds only {} of {}, up to the balance {}.",
                                          std::max(room, 0.0), amount, MaxBalance));
    // A balance already above the limit makes the room negative; the lower bound of 0 keeps the
    // button from taking currency away.
    amount = std::max(room, 0.0);
  }
  resources.Add(ResourceType, static_cast<float>(amount), CurrencyPlace);
}

void DebugOptions::ZeroResourceValue() {
  if (!PrepareResourceChange()) return;
  Service::Get<ResourcesData>().SetValue(ResourceType, 0.0f, CurrencyPlace);
}

// Sets the limit directly, so the size of the count does not matter and no warning is logged.
void DebugOptions::MaxResourceValue() {
  if (!PrepareResourceChange()) return;
  Service::Get<ResourcesData>().SetValue(ResourceType, static_cast<float>(MaxBalance), CurrencyPlace);
}

// The panel's editor changes only the field; the engine's time scale changes here. A field value
// of 25 is applied as 10 and -3 as 0, while the field keeps what it had.
void DebugOptions::ApplyTimeScaleValue() {
  // The field's range holds for a value set from code too.
  engine::Time::setTimeScale(static_cast<float>(std::clamp(TimeScale, 0, 10)));
}

void DebugOptions::ApplyEnableInterstitial() {
  Infrastructure::Services::AdsProvider::IsInterstitialEnabled = !IsEnableInterstitial;
}

void DebugOptions::ApplyAutoRewardEnabled() {
  Service::Get<Infrastructure::Services::PersistentData>().general->autoRvEnabled.SetValue(IsAutoRewardEnable);
}

// The template is loaded on each press, and no check is made for a counter that already exists, so
// a further press makes a further copy.
void DebugOptions::EnableFPSCounter() {
  const engine::GameObject* original = engine::ContentLoader::LoadPrefab(FPSCounterPath);
  if (original == nullptr) {
    engine::Debug::LogError(std::string("DebugOptions: the template \"") + FPSCounterPath + "\" cannot be loaded.");
    return;
  }
  // The copy is not remembered here; DisableFPSCounter finds a counter through its marker
  // component instead.
  engine::Instantiate(original);
}

// Handles one marker per press and does nothing when there is none, so it can be pressed without a
// counter present.
void DebugOptions::DisableFPSCounter() {
  auto* marker = Wexlor::DeveloperUtilities::FPSCounterMarker::First();
  if (marker == nullptr) return;
  engine::Destroy(marker->gameObject());
}

// The order matters: the level number is stored first, because UpdateSetting picks the theme from
// the saved number and would otherwise apply the theme of the previous level.
void DebugOptions::ApplyLoadLevel() {
  Service::Get<Infrastructure::Services::PersistentData>().general->gameLevelIndex.SetValue(LevelNumber);
  // Calling an empty std::function throws, so the link is tested first. Without it only the theme
  // step is left out and the level is still loaded.
  if (DebugTools::ArtSettingsLink::UpdateSetting) {
    DebugTools::ArtSettingsLink::UpdateSetting();
  } else {
    engine::Debug::LogWarning("DebugOptions: no art settings service is running; the level keeps the current theme.");
  }
  Service::Get<GameLevelsManager>().LoadCurrentLevel();
}

// Both fields are passed on as they stand; unlike the currency buttons, a rarity of None is not
// replaced here.
void DebugOptions::AddItemsToInventory() {
  Core::InventorySystem::Inventory::InventoryService::AddRandomItems(InventoryItemsRarity, InventoryItemsCount);
}

// Changes the theme alone: the saved level number stays as it is and no level is loaded, in
// contrast to ApplyLoadLevel.
void DebugOptions::ChangeArtSetting() {
  if (!DebugTools::ArtSettingsLink::SetSetting) {
    engine::Debug::LogWarning("DebugOptions: no art settings service is running; the theme is not changed.");
    return;
  }
  DebugTools::ArtSettingsLink::SetSetting(ArtSetting);
}
