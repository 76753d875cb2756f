#pragma once
// Shared by the meta services: reading their saved records without ever losing one, and
// reporting a remote record that was refused.
//
// LoadRecord: a new T with its defaults, overlaid with the text stored under `key`. When the
// stored text cannot be read whole (not JSON, not an object, a member of the wrong type), the
// error is logged and the text is copied to "<key>_unreadable" before the service writes its
// next save over the key, so that the player's data can still be recovered by hand.
//
// RefuseRemote: the "[REMOTECONFIG]" error line for a remote value that breaks a rule of the
// feature; the feature then keeps its authored value.
#include <string>
#include <string_view>

#include "core/saves/RemoteDataBase.h"
#include "core/saves/SaveLoadSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Prefs.h"

namespace Meta {

template <engine::JsonRecord T>
T LoadRecord(const std::string& key) {
  using Core::Infrastructure::Saves::SaveLoadSystem;
  T record{};
  std::optional<std::string> text = SaveLoadSystem::StoredText(key);
  if (!text) return record;
  if (!engine::Json::Overlay(*text, record, SaveLoadSystem::ErrorPrefix(key))) {
    const std::string backup = key + "_unreadable";
    engine::Prefs::SetString(backup, *text);
    engine::Prefs::Save();
    engine::Debug::LogError(SaveLoadSystem::ErrorPrefix(key) + "the stored text could not be read whole; it is kept under \"" +
                            backup + "\" and the readable part is used.");
  }
  return record;
}

inline void RefuseRemote(std::string_view textName, std::string_view problem) {
  engine::Debug::LogError(std::string(RemoteConfigLogTag) + std::string(textName) + ": " + std::string(problem) +
                          "; the authored values are used.");
}

}  // namespace Meta
