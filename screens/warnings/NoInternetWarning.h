#pragma once
// The toast "no internet connection": a purchase was pressed while offline.
#include <string_view>

#include "core/ui/IWarningUIProvider.h"
#include "platform/engine/GameObject.h"
#include "screens/warnings/WarningView.h"

namespace Core::UI::Warnings {

class NoInternetWarning : public WarningView {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Warnings.NoInternetWarning";

 protected:
  void HideThroughProvider() override { Core::UI::Providers::INoInternetWarningUIProvider::Hide(); }
};

}  // namespace Core::UI::Warnings
