/*
 * Loads the publisher settings from a file into static fields and the manager's app token, then
 * starts the SDK, which therefore begins with the settings in place.
 */
#include "publisher_sdk/HalvoraConfig.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Json.h"
#include "publisher_sdk/Halvora.h"
#include "publisher_sdk/HalvoraManager.h"

namespace HalvoraSpace {

void HalvoraConfig::init() {
  if (!settingsLoaded) LoadSettings(DefaultSettingsFile());
  Halvora::Init();
}

std::string HalvoraConfig::DefaultSettingsFile() {
  return engine::Application::contentPath() + "/settings/publisher.json";
}

bool HalvoraConfig::LoadSettings(const std::string& file) {
  // Set before the read, so init does not try again after a failed load.
  settingsLoaded = true;
  std::optional<std::string> text = engine::Files::ReadText(file);
  if (!text) {
    engine::Debug::LogError("Publisher settings not found: " + file);
    return false;
  }
  // Seeded with the current values, so a field the overlay leaves untouched keeps its value.
  PublisherSettings settings{gameId, HalvoraManager::appToken, serverAddress, mediationKey};
  const bool ok = engine::Json::Overlay(*text, settings, "Publisher settings: ");
  gameId = settings.gameId;
  HalvoraManager::appToken = settings.appToken;
  // A non-empty override wins even when it was set before the file is read.
  serverAddress = serverOverride.empty() ? settings.serverAddress : serverOverride;
  mediationKey = settings.mediationKey;
  return ok;
}

void HalvoraConfig::SetServerAddressOverride(const std::string& url) {
  serverOverride = url;
  serverAddress = url;
}

}  // namespace HalvoraSpace
