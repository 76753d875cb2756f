#pragma once
// The stages of the current level as a strip of cells joined by lines, drawn when the bar is
// enabled: one cell per stage and a line between each two; cell i and the line after it are on
// exactly when stage i has been cleared (i below the saved stage index), so all are off while the
// first stage is played. A level of fewer than two stages (or no level data) shows no strip.
// Every child of the two layouts is destroyed at each redraw, so they hold only the parts made
// here. It does not follow stage changes while it stays enabled.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "screens/level/StageBarCell.h"
#include "screens/level/StageBarLine.h"

namespace Infrastructure::Services {
class PersistentData;
}

namespace Core::UI::Level {

class StageBar : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Level.StageBar";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::LayoutGroup> layoutCells;
  engine::Ref<engine::LayoutGroup> layoutLines;
  StageBarCell* stageBarCellPrefab = nullptr;
  StageBarLine* stageBarLinePrefab = nullptr;

  void OnEnable() override;
  void Redraw();

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("layoutCells", layoutCells);
    v("layoutLines", layoutLines);
    v("stageBarCellPrefab", stageBarCellPrefab);
    v("stageBarLinePrefab", stageBarLinePrefab);
  }

 private:
  ::Infrastructure::Services::PersistentData* persistentData{};
};

}  // namespace Core::UI::Level
