#pragma once
// What the main menu needs of the talents tab screen: it is created once when the talents open
// (Initialize, not shown), then shown and hidden as the player switches tabs. The talents screen
// derives from MenuTab and from this.
#include <functional>

#include "core/ui/UIElements.h"

namespace Core::MainMenu {

class ITalentsTab : public Core::UI::Foundation::IConfigurableUIElement {
 public:
  /// Once, right after the tab has been created and placed.
  virtual void Initialize() = 0;
  /// Makes the tab the menu's current tab and shows it with its animation.
  virtual void Show() = 0;
  /// Hides it with its animation; `callback` (may be empty) runs when the hide has ended.
  virtual void Hide(std::function<void()> callback) = 0;
};

}  // namespace Core::MainMenu
