/*
 * Changes the static state that Screen and QualitySettings share with the whole program, keeping
 * the stored pixel sizes, vertical sync count and quality level in range.
 */
#include "platform/engine/input/Screen.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/input/QualitySettings.h"

namespace engine {

void Screen::SetResolution(int width, int height) {
  widthPx = std::max(width, 0);
  heightPx = std::max(height, 0);
}

void Screen::Reset() {
  widthPx = DefaultWidth;
  heightPx = DefaultHeight;
  dotsPerInch = DefaultDpi;
  safe = Rect();
  customSafeArea = false;
  screenOrientation = ScreenOrientation::Portrait;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  if (index < 0 || index >= static_cast<int>(levelNames.size())) {
    Debug::LogError("SetQualityLevel: there is no quality level " + std::to_string(index) + ".");
    return;
  }
  current = index;
  // Choosing the level already in use is recorded too; a refused index returns before this and
  // records nothing.
  changes.push_back(QualityChange{index, applyExpensiveChanges});
}

void QualitySettings::SetVSyncCount(int value) { vSync = std::clamp(value, 0, 4); }

void QualitySettings::SetNames(std::vector<std::string> names) {
  levelNames = std::move(names);
  // At level 2, two new names give level 1; an empty list gives 0, and SetQualityLevel then
  // refuses any index.
  current = levelNames.empty() ? 0 : std::clamp(current, 0, static_cast<int>(levelNames.size()) - 1);
}

void QualitySettings::Reset() {
  levelNames = {"Low", "Medium", "High"};
  current = 2;
  vSync = 1;
  changes.clear();
}

}  // namespace engine
