#pragma once
// Graphics quality levels and vertical sync. There is no renderer to switch, so the current
// level and every change (with its applyExpensiveChanges flag) are recorded.
#include <string>
#include <vector>

namespace engine {

struct QualityChange {
  int level = 0;
  bool applyExpensiveChanges = true;
};

class QualitySettings {
 public:
  /// The level names, lowest first ("Low", "Medium", "High" unless the host sets others).
  static const std::vector<std::string>& names() { return levelNames; }
  static int GetQualityLevel() { return current; }
  /// Switches to `index`; an index outside the names is refused with an error log.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

  /// Frames to wait for the display between two frames: 0 (off) to 4.
  static int vSyncCount() { return vSync; }
  static void SetVSyncCount(int value);

  static const std::vector<QualityChange>& Changes() { return changes; }
  /// Replaces the level names (host, tests); the current level is clamped to them.
  static void SetNames(std::vector<std::string> names);
  static void Reset();

 private:
  static inline std::vector<std::string> levelNames{"Low", "Medium", "High"};
  static inline int current = 2;
  static inline int vSync = 1;
  static inline std::vector<QualityChange> changes;
};

}  // namespace engine
