/*
 * Keeps the live balances in resourcesByType, while the tallies live directly in saveData. The
 * balance list inside saveData is a snapshot that Save rebuilds, so a change made only there is
 * lost at the next save. A change runs in a fixed order: test the amount, alter the balance, tally
 * it where the operation calls for that, save, then raise events. Load has to run first, because
 * it replaces both the record and the balances.
 */
#include "meta/currencies/ResourcesData.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/extensions/NumberExtensions.h"
#include "core/saves/SaveLoadSystem.h"
#include "meta/RecordChecks.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"

using Core::Infrastructure::Saves::SaveLoadSystem;

// Clearing first keeps balances from before a reload out of the new set. Entries of 5 and then 8
// for one currency end as a single entry of 8, in the position of the first.
void ResourcesData::Load() {
  saveData = Meta::LoadRecord<SaveData>(uniqueID);
  resourcesByType.clear();
  for (const Consumable& c : saveData.consumables) {
    if (!std::isfinite(c.value)) {
      engine::Debug::LogError(fmt::format("ResourcesData: the saved balance of currency {} is not a number; it reads as 0.",
                                          static_cast<int>(c.type)));
    }
    // A NaN must not get in: in Remove the test value > NaN is false, so any amount could be
    // spent.
    const float value = std::isfinite(c.value) ? c.value : 0.0f;
    if (float* existing = Entry(c.type)) {
      *existing = value;  // a later entry of the same currency replaces the earlier one
    } else {
      resourcesByType.emplace_back(c.type, value);
    }
  }
}

// The pointer leads into the vector, so it is good only until an entry is added or erased. Look it
// up again after raising events.
float* ResourcesData::Entry(ConsumableType type) {
  for (auto& [t, v] : resourcesByType)
    if (t == type) return &v;
  return nullptr;
}

const float* ResourcesData::Entry(ConsumableType type) const {
  for (const auto& [t, v] : resourcesByType)
    if (t == type) return &v;
  return nullptr;
}

float ResourcesData::GetValue(ConsumableType type) const {
  const float* v = Entry(type);
  return v ? *v : 0.0f;
}

// Having no entry differs from having a balance of 0: an amount of 0 passes only in the second
// case, just as in Remove.
bool ResourcesData::HasValue(ConsumableType type, float value) const {
  const float* v = Entry(type);
  return v != nullptr && value <= *v;
}

bool ResourcesData::IsAcceptedAmount(float value, std::string_view operation, const std::string& place) {
  // Zero is accepted, so an operation with 0 can still save and raise its events.
  if (std::isfinite(value) && value >= 0) return true;
  engine::Debug::LogError(fmt::format("Something wrong: ResourcesData refused to {} the amount {} from place: <{}>.",
                                      operation, value, place));
  return false;
}

// The new tally doubles as the search key. If one that Equals it exists, only the amount grows, so
// incomes of 50 and then 70 make one tally of 120.
void ResourcesData::Tally(const std::string& place, ConsumablesOperation operation, ConsumableType type, float value) {
  ConsumablesAnalyticsData tally(place, operation, Consumable(type, value));
  auto& tallies = saveData.consumablesAnalyticsData;
  auto it = std::find_if(tallies.begin(), tallies.end(), [&](const ConsumablesAnalyticsData& t) { return t.Equals(tally); });
  if (it != tallies.end()) {
    it->consumable.value += value;
  } else {
    tallies.push_back(std::move(tally));
  }
}

void ResourcesData::Add(ConsumableType type, float value, const std::string& place) {
  if (!IsAcceptedAmount(value, "add", place)) return;
  // The sum is worked out before anything is touched, because two finite floats can add up to
  // infinity and a refusal must leave balance, tally and record as they were.
  const float balance = GetValue(type) + value;
  if (!std::isfinite(balance)) {
    engine::Debug::LogError(fmt::format("Something wrong: adding {} from place: <{}> would overflow the balance.", value, place));
    return;
  }
  if (float* v = Entry(type)) {
    *v = balance;
  } else {
    // Without an entry GetValue gave 0, so the amount is the whole balance.
    resourcesByType.emplace_back(type, value);
  }
  // The tally comes before Save so that the balance and its tally reach the record together.
  Tally(place, ConsumablesOperation::Income, type, value);
  Save();
  // The place is copied: a listener may change whatever the caller's text lives in.
  const std::string at = place;
  OnValueChanged(type, GetValue(type), at);
  OnValueAdded(type, value, at);
}

bool ResourcesData::Remove(ConsumableType type, float value, const std::string& place) {
  if (!IsAcceptedAmount(value, "spend", place)) return false;
  float* v = Entry(type);
  if (v == nullptr || value > *v) {
    engine::Debug::Log(Extensions::SetColor(
        "Something wrong: You trying to spend more money than you have from place: <" + place + ">.",
        engine::Color(1, 0, 0, 1)));
    return false;
  }
  *v -= value;
  // Read before the events, since a listener that earns a new currency can make the vector
  // reallocate and leave v dangling.
  const float balance = *v;
  Tally(place, ConsumablesOperation::Outcome, type, value);
  Save();
  const std::string at = place;
  OnValueChanged(type, balance, at);
  OnValueRemoved(type, value, at);
  // After the events: the record saved above keeps the entry at 0 until the next save.
  if (const float* now = Entry(type); now != nullptr && *now <= 0) {
    // The entry was looked up afresh because a listener may have refilled it: spending 50 of 50
    // leaves 0, but if a listener adds 20 the entry stays. A currency erased here goes to the end
    // of the order when next earned.
    std::erase_if(resourcesByType, [type](const auto& e) { return e.first == type; });
  }
  return true;
}

// Unlike Remove, setting 0 keeps the entry.
void ResourcesData::SetValue(ConsumableType type, float value, const std::string& place) {
  if (!IsAcceptedAmount(value, "set", place)) return;
  if (float* v = Entry(type)) {
    *v = value;
  } else {
    resourcesByType.emplace_back(type, value);
  }
  Save();
  const std::string at = place;
  OnValueChanged(type, GetValue(type), at);
}

void ResourcesData::Save() {
  saveData.consumables.clear();
  for (const auto& [type, value] : resourcesByType) saveData.consumables.emplace_back(type, value);
  SaveLoadSystem::Save(uniqueID, saveData, true);
}
