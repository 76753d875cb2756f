/*
 * Keeps a text label in step with the saved level: enabling subscribes to the end of level loading
 * and draws at once, and disabling drops the subscription.
 */
#include "screens/level/LevelBar.h"

#include "core/saves/PersistentData.h"
#include "core/services/SceneLoader.h"
#include "core/services/Service.h"
#include "screens/TextFormat.h"

namespace Core::UI::Level {

using ::Infrastructure::Services::PersistentData;
using ::Infrastructure::Services::Service;

void LevelBar::OnEnable() {
  // The handler captures this, so the subscription must not outlive the bar; OnDisable resets it.
  levelLoaded = ::Infrastructure::Services::SceneLoader::OnLevelLoadEnd.Subscribe([this] { SetText(); });
  SetText();
}

void LevelBar::OnDisable() { levelLoaded.Reset(); }

void LevelBar::SetText() {
  engine::Text* label = levelText.Get();
  // Without a label or saved data the old text stays.
  if (label == nullptr || !Service::Has<PersistentData>()) return;
  const int level = Service::Get<PersistentData>().general->gameLevelIndex.value();
  label->text = Screens::FormatText(textFormat, std::to_string(level));
}

}  // namespace Core::UI::Level
