#include "core/saves/SaveLoadSystem.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"

namespace Core::Infrastructure::Saves {

void SaveLoadSystem::Save(const std::string& key, const std::string& json, bool addToCloud) {
  engine::Prefs::SetString(key, json);
  engine::Prefs::Save();
  OnSaved(key, json, addToCloud);
}

void SaveLoadSystem::ForceSave() { engine::Prefs::Save(); }

std::optional<std::string> SaveLoadSystem::StoredText(const std::string& key) {
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  return engine::Prefs::GetString(key);
}

std::optional<engine::JsonValue> SaveLoadSystem::LoadObject(const std::string& key) {
  std::optional<std::string> text = StoredText(key);
  if (!text) return std::nullopt;
  const std::string prefix = ErrorPrefix(key);
  std::optional<engine::JsonValue> value = engine::Json::Parse(*text, prefix);
  if (!value) return std::nullopt;  // the parser has logged the error
  if (!value->is_object()) {
    engine::Debug::LogError(prefix + "the stored text is not a JSON object.");
    return std::nullopt;
  }
  return value;
}

std::string SaveLoadSystem::ErrorPrefix(const std::string& key) { return "Saved record \"" + key + "\": "; }

}  // namespace Core::Infrastructure::Saves
