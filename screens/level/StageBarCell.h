#pragma once
// One stage of the strip: on once the stage has been cleared.
#include <string_view>

#include "screens/level/StageBarPart.h"

namespace Core::UI::Level {

class StageBarCell : public StageBarPart {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Level.StageBarCell";
};

}  // namespace Core::UI::Level
