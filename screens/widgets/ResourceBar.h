#pragma once
// A currency counter: valueText shows the balance of consumableType, truncated to a whole number
// and shortened (1234 as "1.2k"). It takes the balance when enabled and jumps to each new
// balance of that currency while enabled; other currencies leave it as it is.
#include <string_view>

#include "meta/currencies/ConsumableType.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Text.h"

class ResourcesData;

class ResourceBar : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ResourceBar";

  engine::Ref<engine::Transform> content;
  engine::Ref<engine::Text> valueText;
  ConsumableType consumableType = ConsumableType::SoftCurrency;

  /// Activates or deactivates the content (nothing without one).
  void Show();
  void Hide();

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("valueText", valueText);
    v("consumableType", consumableType);
  }

 protected:
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void Redraw(float value);

  ResourcesData* resourcesData{};

 private:
  engine::Subscription valueChanged;
};
