#pragma once
// An amount of one currency (a 32-bit float). Saved as {"type":<int>,"value":<number>}.
#include "meta/currencies/ConsumableType.h"

class Consumable {
 public:
  ConsumableType type = ConsumableType::None;
  float value = 0;

  Consumable() = default;
  Consumable(ConsumableType type, float value) : type(type), value(value) {}

  /// Orders by value alone: negative when this is smaller, 0 when the values are equal.
  int CompareTo(const Consumable& other) const { return value < other.value ? -1 : (value > other.value ? 1 : 0); }
  /// The same type and the same value.
  bool Equals(const Consumable& other) const { return type == other.type && value == other.value; }
  friend bool operator==(const Consumable& a, const Consumable& b) { return a.Equals(b); }

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("value", value);
  }
};
