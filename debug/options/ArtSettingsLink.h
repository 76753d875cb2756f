#pragma once
// The art settings as the debug options reach them. The environment themes live in the level
// flow, which this build does not have yet: until it does, the theme values are declared here
// and the two actions the debug options call (apply the theme of the current level, make a theme
// current) go through this link, which the art settings service fills when it starts. With
// nothing linked, the debug entries log a warning and change nothing.
#include <functional>

namespace DebugTools {

/// The environment themes; the numbers are what saved and remote data carry.
enum class ArtSetting : int { None = 0, Hills = 1, Desert = 5, Snow = 10, Japan = 15, Berlin = 20, Tropic = 25 };

struct ArtSettingsLink {
  /// Applies the theme that belongs to the saved level number.
  static inline std::function<void()> UpdateSetting;
  /// Makes the theme current and announces it.
  static inline std::function<void(ArtSetting)> SetSetting;
};

}  // namespace DebugTools
