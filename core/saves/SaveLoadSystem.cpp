/*
 * Passes JSON texts between the saved records and the preferences store. Reading goes through
 * StoredText, which checks the stored type, and LoadObject adds parsing and the check for an
 * object; an empty result tells the caller to keep its values.
 */
#include "core/saves/SaveLoadSystem.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"

namespace Core::Infrastructure::Saves {

void SaveLoadSystem::Save(const std::string& key, const std::string& json, bool addToCloud) {
  engine::Prefs::SetString(key, json);
  // Flushed before the event, so subscribers hear of a record only after the store was told to
  // write it out.
  engine::Prefs::Save();
  OnSaved(key, json, addToCloud);
}

void SaveLoadSystem::ForceSave() { engine::Prefs::Save(); }

std::optional<std::string> SaveLoadSystem::StoredText(const std::string& key) {
  const std::optional<engine::Prefs::Kind> kind = engine::Prefs::KindOf(key);
  // An absent key is the normal case for a value not saved yet, so it logs nothing.
  if (!kind) return std::nullopt;
  if (*kind != engine::Prefs::Kind::String) {
    engine::Debug::LogError(ErrorPrefix(key) + "wrong stored type (" + std::string(engine::Prefs::KindName(*kind)) +
                            " where a JSON text was expected); the default value is kept.");
    return std::nullopt;
  }
  return engine::Prefs::GetString(key);
}

std::optional<engine::JsonValue> SaveLoadSystem::LoadObject(const std::string& key) {
  std::optional<std::string> text = StoredText(key);
  if (!text) return std::nullopt;
  const std::string prefix = ErrorPrefix(key);
  std::optional<engine::JsonValue> value = engine::Json::Parse(*text, prefix);
  if (!value) return std::nullopt;  // the parser has logged the error
  // Valid JSON such as 5 or [1] parses but has no members to look up, so it is refused here.
  if (!value->is_object()) {
    engine::Debug::LogError(prefix + "the stored text is not a JSON object.");
    return std::nullopt;
  }
  return value;
}

std::string SaveLoadSystem::ErrorPrefix(const std::string& key) { return "Saved record \"" + key + "\": "; }

}  // namespace Core::Infrastructure::Saves
