#pragma once
// The toast "not enough currency": a talent purchase was not affordable. It can also be
// removed at once, without its shrink.
#include <string_view>

#include "core/ui/IWarningUIProvider.h"
#include "platform/engine/GameObject.h"
#include "screens/warnings/WarningView.h"

namespace Core::UI::Warnings {

class NoMoneyWarning : public WarningView {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Warnings.NoMoneyWarning";

  /// Kills the running animation without completing it and deactivates the content at once.
  void HideImmediately() {
    KillAnimation();
    if (engine::Transform* c = content.Get()) c->gameObject()->SetActive(false);
  }

 protected:
  void HideThroughProvider() override { Core::UI::Providers::INoMoneyWarningUIProvider::Hide(); }
};

}  // namespace Core::UI::Warnings
