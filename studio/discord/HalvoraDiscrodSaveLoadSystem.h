#pragma once
// Reads and writes the community invite's record, "DiscordSaveData.json" in the persistent data
// folder. Writes replace the file whole (a crash leaves the old or the new file).
#include <optional>
#include <string>

#include "studio/discord/DiscordSaveData.h"

namespace Wexlor::HalvoraExternals::Discord {

class HalvoraDiscrodSaveLoadSystem {
 public:
  static inline std::string discordSaveDataPath;

  /// Sets the path from the persistent data folder.
  static void Initialize();
  /// False, with the error "Setting save exception: ...", when the file could not be written.
  static bool SaveData(const DiscordSaveData& data);
  /// The saved record; a new one when there is no file; nothing, with the error "Discord save
  /// file was invalid!", when the file cannot be read or is not a record.
  static std::optional<DiscordSaveData> LoadData();
};

}  // namespace Wexlor::HalvoraExternals::Discord
