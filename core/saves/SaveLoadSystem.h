#pragma once
// The single way in and out of saved state: each record is compact JSON stored under its key in
// the preferences store, written (and on disk) at the moment of each change.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

namespace Core::Infrastructure::Saves {

class SaveLoadSystem {
 public:
  using OnSavedDelegate =
      std::function<void(const std::string& saveKey, const std::string& saveJson, bool isIncludeInCloud)>;
  /// Raised after every write with the key, the text and the cloud mark.
  static inline engine::Event<const std::string&, const std::string&, bool> OnSaved;

  /// Writes the record's JSON under `key`.
  template <engine::JsonRecord T>
  static void Save(const std::string& key, const T& data, bool addToCloud = false) {
    Save(key, engine::Json::ToJson(data), addToCloud);
  }
  /// Writes an already built JSON text under `key`.
  static void Save(const std::string& key, const std::string& json, bool addToCloud = false);
  /// Writes a ready JSON text under `key` (the same as the text form of Save).
  static void SaveJson(const std::string& key, const std::string& json, bool addToCloud = false) {
    Save(key, json, addToCloud);
  }
  /// Flushes the store without writing anything.
  static void ForceSave();

  /// A new T with its defaults, overlaid with the text stored under `key`. A record that cannot
  /// be read is logged and leaves the defaults.
  template <engine::JsonRecord T>
  static T Load(const std::string& key) {
    T record{};
    if (auto text = StoredText(key)) engine::Json::Overlay(*text, record, ErrorPrefix(key));
    return record;
  }

  /// The parsed record under `key`: nothing when the key is absent, or (with an error line) when
  /// the text is not a JSON object.
  static std::optional<engine::JsonValue> LoadObject(const std::string& key);
  /// The text under `key`, or nothing when the key is absent or holds another type than text
  /// (an error line: "wrong stored type").
  static std::optional<std::string> StoredText(const std::string& key);
  /// The prefix of error lines about the record under `key`.
  static std::string ErrorPrefix(const std::string& key);
};

}  // namespace Core::Infrastructure::Saves
