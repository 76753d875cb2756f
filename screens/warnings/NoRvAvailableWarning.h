#pragma once
// The toast "no rewarded ad available": an ad button was pressed but no rewarded ad could be
// shown.
#include <string_view>

#include "core/ui/IWarningUIProvider.h"
#include "platform/engine/GameObject.h"
#include "screens/warnings/WarningView.h"

namespace Core::UI::Warnings {

class NoRvAvailableWarning : public WarningView {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Warnings.NoRvAvailableWarning";

 protected:
  void HideThroughProvider() override { Core::UI::Providers::INoRvAvailableWarningUIProvider::Hide(); }
};

}  // namespace Core::UI::Warnings
