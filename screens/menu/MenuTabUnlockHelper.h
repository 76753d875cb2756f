#pragma once
// Put on a lockable tab button: keeps it locked until its feature opens. On the button's first
// frame (after the tab bar has locked every button): when the feature is open already the
// button is unlocked and the locked text never changes; otherwise the locked text shows the first
// level at which it opens (lockedTextFormat with availableAfterLevel + 1 as {0}, "Level 3") and
// the button is unlocked when the feature's OnAvailable is raised (the text is left as it is).
#include <string>
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "screens/menu/MenuTabButton.h"

namespace Core::MainMenu {

class MenuTabUnlockHelper : public engine::Behaviour {
 public:
  engine::Ref<MenuTabButton> menuButton;
  engine::Ref<engine::Text> lockedText;
  std::string lockedTextFormat = "Level {0}";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("menuButton", menuButton);
    v("lockedText", lockedText);
    v("lockedTextFormat", lockedTextFormat);
  }

 protected:
  virtual bool IsAvailable() const = 0;
  virtual engine::Event<>& OnAvailable() const = 0;
  /// The feature's remote availableAfterLevel.
  virtual int AvailableAfterLevel() const = 0;

 private:
  void Unlock();

  engine::Subscription available;
};

}  // namespace Core::MainMenu
