#pragma once
// Creates the damage-number layer once (on the first Show, registered in the UI container under
// generalOrder) and forwards numbers to it; before the first Show nothing is shown. Hide plays
// the layer's hide animation, then unregisters and destroys it.
#include <string_view>

#include "combat/interactions/IDamageData.h"
#include "combat/ui/UIDamageDisplay.h"
#include "core/boot/ManualOwners.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::Interactions::Damageable::UI {

class DamageDisplayUIProvider : public engine::DataAsset, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Interactions.Damageable.UI.DamageDisplayUIProvider";
  static inline DamageDisplayUIProvider* Instance = nullptr;

  int generalOrder = 2;
  UIDamageDisplay* damageDisplayPrefab = nullptr;

  void ManualAwake() override { Instance = this; }
  int GeneralOrder() const { return generalOrder; }
  static void Show();
  static void Hide();
  static void Add(const IDamageData& damageData, engine::Transform* target);
  static UIDamageDisplay* Display() { return Instance ? Instance->damageDisplay.Get() : nullptr; }

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("damageDisplayPrefab", damageDisplayPrefab);
  }

 private:
  engine::Ref<UIDamageDisplay> damageDisplay;
};

}  // namespace Core::Characters::Interactions::Damageable::UI
