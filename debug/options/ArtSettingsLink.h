#pragma once
// The art settings as the debug options reach them: the theme values (the same numbers as the
// art settings service's) and the two actions the debug options call (apply the theme of the
// current level, make a theme current). The debug library points them at the art settings
// service when it registers (DebugLibrary::LinkArtSettings); tests may point them elsewhere. With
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
