#pragma once
// The line after a stage of the strip: on once that stage has been cleared.
#include <string_view>

#include "screens/level/StageBarPart.h"

namespace Core::UI::Level {

class StageBarLine : public StageBarPart {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Level.StageBarLine";
};

}  // namespace Core::UI::Level
