#pragma once
// A one-press helper button of the inventory screen. From its creation it listens to its button,
// whose click runs Invoke; Invoke does the helper's work and then raises OnInvoked(this).
// SetupButton makes the button interactable, its indicator active and its shine enabled exactly
// while IsAvailable (pressing would change something); each helper runs it on enable and on the
// service events that can change the answer.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"
#include "platform/ui_effects/Shine.h"

namespace Core::InventorySystem::Inventory {

class InventoryHelperAutoOption : public engine::Behaviour {
 public:
  engine::Event<InventoryHelperAutoOption*> OnInvoked;
  engine::Ref<engine::Button> invokeButton;
  engine::Ref<engine::GameObject> indicator;
  engine::Ref<ui_effects::Shine> shinyEffect;

  engine::Button* InvokeButton() const { return invokeButton.Get(); }

  virtual void Invoke() { OnInvoked(this); }
  virtual bool IsAvailable() const = 0;
  void SetupButton();

  void Awake() override;
  void OnDestroy() override { click.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("invokeButton", invokeButton);
    v("indicator", indicator);
    v("shinyEffect", shinyEffect);
  }

 protected:
  engine::SubscriptionSet events{};

 private:
  engine::Subscription click{};
};

}  // namespace Core::InventorySystem::Inventory
