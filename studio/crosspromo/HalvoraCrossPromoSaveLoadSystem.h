#pragma once
// Reads and writes the cross-promotion's record, "CrossPromoSaveData.json" in the persistent
// data folder. Writes replace the file whole (a crash leaves the old or the new file).
#include <optional>
#include <string>

#include "studio/crosspromo/CrossPromoSaveData.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromoSaveLoadSystem {
 public:
  static inline std::string crossPromotionSaveDataPath;

  /// Sets the path from the persistent data folder.
  static void Initialize();
  /// False, with the error "Setting save exception: ...", when the file could not be written.
  static bool SaveData(const CrossPromoSaveData& data);
  /// The saved record; an empty one when there is no file; nothing, with the error
  /// "CrossPromotion save file was invalid!", when the file cannot be read or is not a record.
  static std::optional<CrossPromoSaveData> LoadData();
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo
