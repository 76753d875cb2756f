#pragma once
// One saved value: written to its record under its own key on every change, with a change event.
// Record: {"currentValue":<value>,"uniqueID":"<key>"}.
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/saves/ISaveLoadData.h"
#include "core/saves/SaveLoadSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

namespace Core::Infrastructure::Saves {

template <class T>
class StoredValue : public ISaveLoadData {
 public:
  /// Raised after each write made by SetValue, with the new value.
  engine::Event<const T&> OnValueChanged;
  T currentValue{};
  /// The record's key.
  std::string uniqueID;
  /// Cloud-marked values are written and announced on every assignment, even an unchanged one.
  bool isIncludeInCloud = false;

  StoredValue() = default;
  /// Reads and writes nothing.
  StoredValue(T value, std::string key, bool isIncludeInCloud = false)
      : currentValue(std::move(value)), uniqueID(std::move(key)), isIncludeInCloud(isIncludeInCloud) {}
  /// A copy has the value, key and cloud mark, and no subscribers (an event copies empty).
  StoredValue(const StoredValue&) = default;
  StoredValue& operator=(const StoredValue&) = delete;

  const T& value() const { return currentValue; }
  /// Writes the record and raises OnValueChanged, unless the value is unchanged and not
  /// cloud-marked.
  void SetValue(T v) {
    if (Equal(v, currentValue) && !isIncludeInCloud) return;
    currentValue = std::move(v);
    Save();
    OnValueChanged(currentValue);
  }

  const std::string& UniqueID() const { return uniqueID; }

  /// Writes the record under its own key (the argument is not used).
  void Save(const std::string& /*uniqueID*/) override { Save(); }
  void Save() { SaveLoadSystem::Save(uniqueID, *this, isIncludeInCloud); }

  /// Takes the stored value when the store holds the key; no event, no write. A record that
  /// cannot be read, or that has no "currentValue", is logged and the value keeps what it has.
  void Load() override {
    std::optional<engine::JsonValue> record = SaveLoadSystem::LoadObject(uniqueID);
    if (!record) return;
    const std::string prefix = SaveLoadSystem::ErrorPrefix(uniqueID);
    if (!record->contains("currentValue")) {
      engine::Debug::LogError(prefix + "no \"currentValue\"; the default value is kept.");
      return;
    }
    StoredValue loaded(currentValue, uniqueID);  // a value the record cannot give is kept
    engine::Json::Overlay(*record, loaded, prefix);
    currentValue = std::move(loaded.currentValue);
  }

  /// A new record with T's default value, overlaid with `json`.
  static StoredValue GetDeserializedData(std::string_view json) {
    StoredValue record;
    engine::Json::Overlay(json, record);
    return record;
  }

  template <class V>
  void Fields(V& v) {
    v("currentValue", currentValue);
    v("uniqueID", uniqueID);
  }

 private:
  static bool Equal(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      return a == b || (std::isnan(a) && std::isnan(b));
    } else {
      return a == b;
    }
  }
};

}  // namespace Core::Infrastructure::Saves
