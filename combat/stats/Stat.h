#pragma once
// One numeric stat: a base value, a (min, max) range and an ordered list of modifiers, evaluated
// by StatCalculator on every read of Value() (nothing is cached between reads).
//
// Every evaluation stores its result as the stat's total and, when the new total differs from
// the stored one by more than 0.01, raises OnValueChange(stat, newTotal). The comparison is with
// the previous stored total, not with the last one reported, so a run of changes of 0.01 or less
// each is never reported; and the first read of a new or copied stat (stored total 0) reports
// any value beyond +-0.01. Adding or removing a modifier evaluates at once, so the event comes
// from inside that call.
//
// Modifiers are kept by value: a stat holds its own copy of each modifier added to it, so the
// lists and records a caller took a modifier from may change or go away without touching the
// stat. (Nothing in the game changes a modifier once it is added.)
//
// A stat made in code has the range (0, 2147483648); content gives each stat its own. A stat is
// shared by the containers it was merged into (StatsConfig::AddStats), so it lives behind a
// std::shared_ptr.
#include <memory>
#include <string>
#include <vector>

#include "combat/stats/StatModifier.h"
#include "combat/stats/StatType.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldCopy.h"
#include "platform/engine/Json.h"
#include "platform/engine/Vector2.h"

namespace Core::Stats {

class Stat {
 public:
  /// The range of a stat made in code: 0 to 2^31.
  static constexpr engine::Vector2 DefaultMinMaxValue{0.0f, 2147483648.0f};

  StatType type = StatType::None;
  float baseValue = 0.0f;
  /// (min, max) bounding the result.
  engine::Vector2 minMaxValue = DefaultMinMaxValue;
  std::vector<Modifiers::StatModifier> modifiers;

  /// (stat, new total), raised from the evaluation (see the top of this file).
  engine::Event<Stat&, float> OnValueChange;

  Stat() = default;
  Stat(StatType type, float baseValue);
  /// Copies the listed fields (type, base value, range and a copy of each modifier in order);
  /// the stored total starts at 0 and listeners are not copied.
  Stat(const Stat& stat);
  Stat& operator=(const Stat&) = delete;

  /// Evaluates the stat (see the top of this file) and returns the result.
  float Value();
  StatType Type() const { return type; }
  float BaseValue() const { return baseValue; }
  /// The list itself.
  const std::vector<Modifiers::StatModifier>& Modifiers() const { return modifiers; }
  /// The total stored by the last evaluation (0 before the first); does not evaluate.
  float TotalValue() const { return totalValue; }

  /// Appends a copy (no duplicate check) and evaluates.
  void AddModifier(const Modifiers::StatModifier& statModifier);
  /// Removes the first modifier equal to the given one and evaluates; when none is equal,
  /// nothing changes and nothing is evaluated.
  void RemoveModifier(const Modifiers::StatModifier& statModifier);
  /// Removes every modifier whose source text equals `source`, then evaluates
  /// once, even when nothing was removed.
  void RemoveAllModifiersWithSource(const std::string& source);
  /// Empties the list without evaluating: the stored total stays as it was until the next read.
  void RemoveAllModifiers();
  /// Evaluates; true when the total is at least the max of the range.
  bool IsMaxValueReached();

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("baseValue", baseValue);
    v("minMaxValue", minMaxValue);
    v("modifiers", modifiers);
  }

 private:
  void UpdateTotalValue();

  float totalValue = 0.0f;
};

}  // namespace Core::Stats

namespace engine {

/// A stat in content: its record, read into a new stat.
template <>
struct JsonField<std::shared_ptr<Core::Stats::Stat>> {
  static void Write(JsonWriter& w, const std::shared_ptr<Core::Stats::Stat>& stat) {
    if (stat) {
      w.Write(*stat);
    } else {
      w.Null();
    }
  }
  static bool Read(const JsonValue& j, std::shared_ptr<Core::Stats::Stat>& stat, JsonReader& r) {
    auto fresh = std::make_shared<Core::Stats::Stat>();
    if (!r.Read(j, *fresh)) return false;
    stat = std::move(fresh);
    return true;
  }
};

/// A copied container owns its stats: each one is copied into a new stat (a null stays null).
template <>
struct FieldCopier<std::shared_ptr<Core::Stats::Stat>> {
  static void Copy(const std::shared_ptr<Core::Stats::Stat>& from, std::shared_ptr<Core::Stats::Stat>& to) {
    to = from ? std::make_shared<Core::Stats::Stat>(*from) : nullptr;
  }
};

}  // namespace engine
