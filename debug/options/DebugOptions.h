#pragma once
// The game's entries in the debug options panel (platform/debug_panel): currency balances, the
// time scale, the ad switches, the FPS counter, the level, inventory items and the art setting.
// Each field below is an editor in the panel and each button a method, under its category and
// sort number:
//   Resource      1 "Resource Type:" (choice)  2 "Count:" (step 1000)  3 "Apply"  4 "Add"
//                 5 "Zero"  6 "Max"
//   Time Scale    1 "TimeScale:" (range 0 to 10)  2 "Apply"
//   ADS           1 "EnableInterstitial"  2 "Apply"  3 "EnableAutoReward"  4 "Apply"
//   FPS           1 "Enable FPS Counter"  2 "Disable FPS Counter"
//   Level         1 "Level Number:" (step 1)  2 "Load Level"
//   Inventory     1 "Inventory Items Rarity:" (choice)  2 "Inventory Items Count:" (step 1)
//                 3 "Add to Inventory"
//   Art Settings  1 "Art Setting:" (choice)  2 "Change Setting"
//   Empty Space   1 "Empty Space Button" (does nothing; it fills a row)
//
// Currency changes name the place "currency_income_console". A count below 0 (or not a number)
// changes nothing, for every currency button. Balances stay between 0 and MaxBalance
// (2^31, which a 32-bit float balance holds exactly): a count above it sets or adds only up to
// it, with a warning.
//
// The panel entries are reachable only when the boot turns the panel's trigger on (a debug
// configuration); the instance is created after the first scene in every build.
#include <memory>
#include <string_view>
#include <vector>

#include "core/generation/InventoryRarity.h"
#include "debug/options/ArtSettingsLink.h"
#include "meta/currencies/ConsumableType.h"
#include "platform/debug_panel/DebugOption.h"

class DebugOptions {
 public:
  using InventoryRarity = Core::InventorySystem::Inventory::InventoryRarity;

  /// The place every currency change of the panel names.
  static constexpr const char* CurrencyPlace = "currency_income_console";
  /// The balance "Max" sets, and the highest any entry sets or adds up to: 2^31.
  static constexpr double MaxBalance = 2147483648.0;
  /// The template the FPS entries create.
  static constexpr const char* FPSCounterPath = "prefabs/debug/FPSCounter";

  ConsumableType ResourceType = ConsumableType::SoftCurrency;
  double ResourceCount = 0;
  int TimeScale = 1;
  bool IsEnableInterstitial = true;
  bool IsAutoRewardEnable = false;
  int LevelNumber = 1;
  InventoryRarity InventoryItemsRarity = InventoryRarity::Common;
  int InventoryItemsCount = 1;
  DebugTools::ArtSetting ArtSetting = DebugTools::ArtSetting::Hills;

  /// The registered instance (null before the start-up hook and after a world reset).
  static DebugOptions* Current() { return current.get(); }
  /// The start-up hook, run after the first scene has loaded: creates the instance with the
  /// defaults, makes it Current and adds its entries to the panel.
  static void OnStartup();
  /// Removes the entries and the instance (a world reset).
  static void Shutdown();

  /// The panel entries of this instance, in the table's order.
  std::vector<debug_panel::DebugOption> Options();

  // Resource.
  void ApplyResourceValue();
  void AddResourceValue();
  void ZeroResourceValue();
  void MaxResourceValue();
  // Time Scale.
  void ApplyTimeScaleValue();
  // ADS.
  void ApplyEnableInterstitial();
  void ApplyAutoRewardEnabled();
  // FPS.
  void EnableFPSCounter();
  void DisableFPSCounter();
  // Level.
  void ApplyLoadLevel();
  // Inventory.
  void AddItemsToInventory();
  // Art Settings.
  void ChangeArtSetting();
  // Empty Space.
  void EmptySpace() {}

  template <class V>
  void Fields(V& v) {
    v("ResourceType", ResourceType);
    v("ResourceCount", ResourceCount);
    v("TimeScale", TimeScale);
    v("IsEnableInterstitial", IsEnableInterstitial);
    v("IsAutoRewardEnable", IsAutoRewardEnable);
    v("LevelNumber", LevelNumber);
    v("InventoryItemsRarity", InventoryItemsRarity);
    v("InventoryItemsCount", InventoryItemsCount);
    v("ArtSetting", ArtSetting);
  }

 private:
  /// The checks every currency button makes first: false for a count below 0; a None type
  /// becomes SoftCurrency.
  bool PrepareResourceChange();
  /// The count truncated to a whole number, at most MaxBalance (a warning names the button).
  double WholeCount(std::string_view button) const;

  static inline std::unique_ptr<DebugOptions> current;
};
