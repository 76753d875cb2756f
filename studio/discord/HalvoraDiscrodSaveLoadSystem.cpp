/*
 * Keeps one DiscordSaveData record as a JSON file. Saving and loading both fill in the shared
 * static path on first use, so neither needs an earlier Initialize call.
 */
#include "studio/discord/HalvoraDiscrodSaveLoadSystem.h"

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Json.h"

namespace Wexlor::HalvoraExternals::Discord {

void HalvoraDiscrodSaveLoadSystem::Initialize() {
  discordSaveDataPath = engine::Application::persistentDataPath() + "/DiscordSaveData.json";
}

bool HalvoraDiscrodSaveLoadSystem::SaveData(const DiscordSaveData& data) {
  if (discordSaveDataPath.empty()) Initialize();
  if (!engine::Files::WriteAtomic(discordSaveDataPath, engine::Json::ToJson(data))) {
    engine::Debug::LogError("Setting save exception: could not write " + discordSaveDataPath);
    return false;
  }
  return true;
}

std::optional<DiscordSaveData> HalvoraDiscrodSaveLoadSystem::LoadData() {
  if (discordSaveDataPath.empty()) Initialize();
  std::error_code ec;
  // The error_code overload does not throw; a check that fails counts as no file and also gives
  // the default record.
  if (!std::filesystem::exists(discordSaveDataPath, ec)) return DiscordSaveData{};
  std::optional<std::string> text = engine::Files::ReadText(discordSaveDataPath);
  DiscordSaveData data;
  // The order matters: the text is dereferenced only after the null test, and the defaults in data
  // are returned only when Overlay succeeds.
  if (!text || engine::Json::IsBlank(*text) || !engine::Json::Overlay(*text, data, "DiscordSaveData.json: ")) {
    engine::Debug::LogError("Discord save file was invalid!");
    return std::nullopt;
  }
  return data;
}

}  // namespace Wexlor::HalvoraExternals::Discord
