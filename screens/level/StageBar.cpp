/*
 * Rebuilds the strip from scratch on each enable, from the current level's stages and the saved
 * stage index. Prefabs, layouts and content are each optional: a missing one leaves out its own
 * part and the rest is still drawn.
 */
#include "screens/level/StageBar.h"

#include "core/extensions/ObjectExtensions.h"
#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "platform/engine/GameObject.h"

namespace Core::UI::Level {

using ::Infrastructure::Services::PersistentData;
using ::Infrastructure::Services::Service;

void StageBar::OnEnable() {
  // Looked up again at each enable; null makes Redraw hide the strip.
  persistentData = Service::Has<PersistentData>() ? &Service::Get<PersistentData>() : nullptr;
  Redraw();
}

void StageBar::Redraw() {
  engine::Transform* cells = layoutCells ? layoutCells->transform() : nullptr;
  engine::Transform* lines = layoutLines ? layoutLines->transform() : nullptr;
  // Clearing comes before the early return, so the hidden case drops the old parts too.
  if (cells) Extensions::DestroyChildren(cells);
  if (lines) Extensions::DestroyChildren(lines);

  const LevelData* level = GameLevelsManager::CurrentLevelData();
  const int stageCount = level ? static_cast<int>(level->levelStages.size()) : 0;
  if (stageCount < 2 || persistentData == nullptr) {
    if (content) content->gameObject()->SetActive(false);
    return;
  }
  const int stageIndex = persistentData->general->gameLevelStageIndex.value();
  if (content) content->gameObject()->SetActive(true);
  for (int i = 0; i < stageCount; ++i) {
    const bool cleared = i < stageIndex;
    if (cells && stageBarCellPrefab) {
      StageBarCell* cell = engine::Instantiate(stageBarCellPrefab, cells);
      cleared ? cell->SetEnabled() : cell->SetDisabled();
    }
    if (i < stageCount - 1 && lines && stageBarLinePrefab) {
      StageBarLine* line = engine::Instantiate(stageBarLinePrefab, lines);
      cleared ? line->SetEnabled() : line->SetDisabled();
    }
  }
}

}  // namespace Core::UI::Level
