#pragma once
// What the main menu needs of the pop-up that announces the talents: shown once by the tutorial,
// hidden by its close button, destroyed when its hide has ended.
#include <functional>

#include "core/ui/UIElements.h"

namespace Core::MainMenu {

class ITalentsUnlockScreen : public Core::UI::Foundation::IConfigurableUIElement {
 public:
  virtual void Show() = 0;
  /// Hides it with its animation; `callback` runs when the hide has ended.
  virtual void Hide(std::function<void()> callback) = 0;
};

}  // namespace Core::MainMenu
