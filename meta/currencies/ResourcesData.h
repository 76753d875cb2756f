#pragma once
// The currency service: the player's balance of each currency, earned and spent by naming an
// analytics place, with a running tally per place and direction. Balances and tallies are one
// record under "consumables_data" (cloud flag on), written on every change:
//   {"consumables":[{"type":1,"value":120}],
//    "consumablesAnalyticsData":[{"place":"a","operation":1,"consumable":{"type":1,"value":120}}]}
// Balances are listed in the order their currency first got an entry; tallies in order of first
// appearance. Amounts are 32-bit floats.
//
// Callers spend in two steps, HasValue first and then Remove. An amount that is negative, not a
// number or infinite is refused with an error line and changes nothing (no save, no event).
// Events are raised synchronously after the save; listeners may call back in.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/services/IService.h"
#include "meta/currencies/Consumable.h"
#include "meta/currencies/ConsumablesAnalyticsData.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"

class ResourcesData : public engine::DataAsset, public Infrastructure::Services::IService {
 public:
  static constexpr std::string_view TypeName = "ResourcesData";

  struct SaveData {
    std::vector<Consumable> consumables;
    std::vector<ConsumablesAnalyticsData> consumablesAnalyticsData;

    template <class V>
    void Fields(V& v) {
      v("consumables", consumables);
      v("consumablesAnalyticsData", consumablesAnalyticsData);
    }
  };

  /// The save key.
  static constexpr const char* uniqueID = "consumables_data";

  /// Each with (currency, amount, place): the new balance for OnValueChanged, the amount moved
  /// for OnValueAdded and OnValueRemoved.
  engine::Event<ConsumableType, float, const std::string&> OnValueChanged;
  engine::Event<ConsumableType, float, const std::string&> OnValueAdded;
  engine::Event<ConsumableType, float, const std::string&> OnValueRemoved;

  /// The record last loaded; the live holder of the tallies.
  SaveData saveData;

  /// The live balances, in order of first entry; a currency without an entry has balance 0.
  const std::vector<std::pair<ConsumableType, float>>& ResourcesByType() const { return resourcesByType; }

  void OnServiceCreated() override { Load(); }
  void OnServiceDestroyed() override {}

  /// Reads the record (an absent key gives the empty record) and builds the balances from it.
  void Load();

  /// The balance; 0 for a currency without an entry.
  float GetValue(ConsumableType type) const;
  /// True when the currency has an entry and `value` is not above its balance (false for a
  /// currency without an entry, whatever `value` is).
  bool HasValue(ConsumableType type, float value) const;

  /// Earns `value` through `place`: balance, tally, save, then OnValueChanged and OnValueAdded.
  void Add(ConsumableType type, float value, const std::string& place);
  void Add(const Consumable& consumable, const std::string& place) { Add(consumable.type, consumable.value, place); }
  /// Spends `value` through `place`: balance, tally, save, OnValueChanged, OnValueRemoved; a
  /// balance that reaches 0 or less then loses its entry (the record just saved keeps it at 0).
  /// More than the balance, or a currency without an entry, logs the red line "Something wrong:
  /// You trying to spend more money than you have from place: <place>." and changes nothing.
  /// Returns whether the amount was spent.
  bool Remove(ConsumableType type, float value, const std::string& place);
  /// Sets a balance outright (the debug console): entry, save, OnValueChanged; no tally.
  void SetValue(ConsumableType type, float value, const std::string& place);

  /// Writes the balances (in entry order) and the tallies under "consumables_data".
  void Save();

  /// Nothing is authored on the asset.
  template <class V>
  void Fields(V&) {}

 private:
  float* Entry(ConsumableType type);
  const float* Entry(ConsumableType type) const;
  void Tally(const std::string& place, ConsumablesOperation operation, ConsumableType type, float value);
  static bool IsAcceptedAmount(float value, std::string_view operation, const std::string& place);

  std::vector<std::pair<ConsumableType, float>> resourcesByType;
};
