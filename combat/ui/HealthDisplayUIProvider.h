#pragma once
// Creates the health-label layer once (on the first Show, registered in the UI container under
// generalOrder) and forwards labels to it; before the first Show nothing is shown.
#include <string_view>

#include "combat/interactions/IHealthProvider.h"
#include "combat/ui/UIHealthDisplay.h"
#include "core/boot/ManualOwners.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::Interactions::Damageable::UI {

class HealthDisplayUIProvider : public engine::DataAsset, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Interactions.Damageable.UI.HealthDisplayUIProvider";
  static inline HealthDisplayUIProvider* Instance = nullptr;

  int generalOrder = 1;
  UIHealthDisplay* healthDisplayPrefab = nullptr;

  void ManualAwake() override { Instance = this; }
  int GeneralOrder() const { return generalOrder; }
  static void Show();
  static void Hide();
  static void Add(IHealthProvider* healthProvider, engine::Transform* target, engine::Vector3 offset, engine::Color textColor);
  static void Remove(IHealthProvider* healthProvider);
  static void Clear();
  static UIHealthDisplay* Display() { return Instance ? Instance->healthDisplay.Get() : nullptr; }

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("healthDisplayPrefab", healthDisplayPrefab);
  }

 private:
  engine::Ref<UIHealthDisplay> healthDisplay;
};

}  // namespace Core::Characters::Interactions::Damageable::UI
