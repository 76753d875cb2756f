#pragma once
// One running tally of a currency through one analytics place and direction; `consumable.value`
// is the total so far. A tally is identified by place, currency type and direction (the amount is
// not compared). Saved as {"place":"...","operation":<int>,"consumable":{...}}.
#include <string>
#include <utility>

#include "meta/currencies/Consumable.h"
#include "meta/currencies/ConsumablesOperation.h"

class ConsumablesAnalyticsData {
 public:
  std::string place;
  ConsumablesOperation operation = ConsumablesOperation::None;
  Consumable consumable;

  ConsumablesAnalyticsData() = default;
  ConsumablesAnalyticsData(std::string place, ConsumablesOperation operation, Consumable consumable)
      : place(std::move(place)), operation(operation), consumable(consumable) {}

  /// Same place (exact text), same currency type and same direction.
  bool Equals(const ConsumablesAnalyticsData& other) const {
    return place == other.place && consumable.type == other.consumable.type && operation == other.operation;
  }

  template <class V>
  void Fields(V& v) {
    v("place", place);
    v("operation", operation);
    v("consumable", consumable);
  }
};
