#pragma once
// A saved list: written to its record under its own key on every change, with a change event.
// Record: {"items":[...],"uniqueID":"<key>"}.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/saves/ISaveLoadData.h"
#include "core/saves/SaveLoadSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

template <class T>
class StoredList : public Core::Infrastructure::Saves::ISaveLoadData {
 public:
  std::vector<T> items;
  /// The record's key.
  std::string uniqueID;
  bool isIncludeInCloud = false;
  /// Raised after each change with the whole list.
  engine::Event<const std::vector<T>&> OnCollectionChanged;

  StoredList() = default;
  explicit StoredList(std::string key, bool isIncludeInCloud = false)
      : uniqueID(std::move(key)), isIncludeInCloud(isIncludeInCloud) {}
  /// A copy has the items, key and cloud mark, and no subscribers (an event copies empty).
  StoredList(const StoredList&) = default;
  StoredList& operator=(const StoredList&) = delete;

  size_t Count() const { return items.size(); }
  bool IsReadOnly() const { return false; }
  bool Contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
  /// Copies the items in order into `array` from `arrayIndex` on (writes nothing, saves nothing).
  /// False, with nothing copied, when the items do not fit between arrayIndex and the array's end.
  bool CopyTo(std::span<T> array, size_t arrayIndex) const {
    if (arrayIndex > array.size() || array.size() - arrayIndex < items.size()) return false;
    std::copy(items.begin(), items.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    return true;
  }
  /// The element at `index` (std::out_of_range past the end).
  const T& operator[](size_t index) const { return items.at(index); }
  typename std::vector<T>::const_iterator begin() const { return items.begin(); }
  typename std::vector<T>::const_iterator end() const { return items.end(); }

  void Add(T item) {
    items.push_back(std::move(item));
    Changed();
  }
  void AddRange(const std::vector<T>& collection) {
    items.insert(items.end(), collection.begin(), collection.end());
    Changed();
  }
  /// Removes the first equal item; false (nothing written) when there is none.
  bool Remove(const T& item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return false;
    items.erase(it);
    Changed();
    return true;
  }
  void Clear() {
    items.clear();
    Changed();
  }
  /// Replaces the element at `index`, writes the record and raises the change event. An index
  /// past the end is logged and changes nothing.
  void Set(size_t index, T item) {
    if (index >= items.size()) {
      engine::Debug::LogError("StoredList \"" + uniqueID + "\": index " + std::to_string(index) +
                              " is past the end (" + std::to_string(items.size()) + " items).");
      return;
    }
    items[index] = std::move(item);
    Changed();
  }

  void Save(const std::string& /*uniqueID*/) override {
    Core::Infrastructure::Saves::SaveLoadSystem::Save(uniqueID, *this, isIncludeInCloud);
  }
  /// Takes the stored items when the store holds the key; no event, no write. A record that
  /// cannot be read is logged and the list keeps what it has.
  void Load() override {
    using Core::Infrastructure::Saves::SaveLoadSystem;
    std::optional<engine::JsonValue> record = SaveLoadSystem::LoadObject(uniqueID);
    if (!record) return;
    const std::string prefix = SaveLoadSystem::ErrorPrefix(uniqueID);
    if (!record->contains("items")) {
      engine::Debug::LogError(prefix + "no \"items\"; the list is kept as it is.");
      return;
    }
    StoredList loaded(uniqueID);  // a list the record cannot give keeps what it has
    loaded.items = items;
    engine::Json::Overlay(*record, loaded, prefix);
    items = std::move(loaded.items);
  }

  template <class V>
  void Fields(V& v) {
    v("items", items);
    v("uniqueID", uniqueID);
  }

 private:
  void Changed() {
    Save(uniqueID);
    OnCollectionChanged(items);
  }
};
