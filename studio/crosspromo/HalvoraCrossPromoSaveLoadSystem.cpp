/*
 * Keeps the click and reward record as one JSON file. Both reading and writing set the path on
 * first use, so neither depends on Initialize having been called.
 */
#include "studio/crosspromo/HalvoraCrossPromoSaveLoadSystem.h"

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Json.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

void HalvoraCrossPromoSaveLoadSystem::Initialize() {
  crossPromotionSaveDataPath = engine::Application::persistentDataPath() + "/CrossPromoSaveData.json";
}

bool HalvoraCrossPromoSaveLoadSystem::SaveData(const CrossPromoSaveData& data) {
  if (crossPromotionSaveDataPath.empty()) Initialize();
  if (!engine::Files::WriteAtomic(crossPromotionSaveDataPath, engine::Json::ToJson(data))) {
    engine::Debug::LogError("Setting save exception: could not write " + crossPromotionSaveDataPath);
    return false;
  }
  return true;
}

std::optional<CrossPromoSaveData> HalvoraCrossPromoSaveLoadSystem::LoadData() {
  if (crossPromotionSaveDataPath.empty()) Initialize();
  std::error_code ec;
  // No file yet is a normal first run and gives an empty record, which the caller must be able to
  // tell from a damaged one.
  if (!std::filesystem::exists(crossPromotionSaveDataPath, ec)) return CrossPromoSaveData{};
  std::optional<std::string> text = engine::Files::ReadText(crossPromotionSaveDataPath);
  CrossPromoSaveData data;
  // A blank file counts as damaged too. Returning nothing makes the manager switch itself off, so
  // paid rewards are not forgotten by starting over from an empty record.
  if (!text || engine::Json::IsBlank(*text) ||
      !engine::Json::Overlay(*text, data, "CrossPromoSaveData.json: ")) {
    engine::Debug::LogError("CrossPromotion save file was invalid!");
    return std::nullopt;
  }
  return data;
}

}  // namespace Wexlor::HalvoraExternals::CrossPromo
