#pragma once
// The layer of floating damage numbers. Add(record, point): for each effect of the record in
// order, a Critical effect shows the record's final damage as a critical number and any other
// effect its own value as a number of its type; then a record that is not critical and whose
// damage is not 0 shows it as a plain number. Each number is a pooled view under viewsParent,
// placed at the main camera's screen point of the hit point plus viewSpawnOffset, drawn with its
// type's colour and icon from the damage-effects catalogue, and back in the pool after its
// animation. A type missing from the catalogue is logged and not shown.
#include <string_view>

#include "combat/interactions/IDamageData.h"
#include "combat/ui/UIDamageView.h"
#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/CanvasGroup.h"

class UIDamageDisplay : public engine::Behaviour, public Core::UI::Providers::IUIElement {
 public:
  static constexpr std::string_view TypeName = "UIDamageDisplay";

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Transform> viewsParent;
  UIDamageView* damageViewPrefab = nullptr;
  engine::Vector3 viewSpawnOffset;

  UIDamageDisplay() = default;

  engine::RectTransform* RectTransform() const override;
  void Show();
  void Hide(std::function<void()> callback);
  void Add(const Core::Characters::Interactions::Damageable::IDamageData& damageData, engine::Transform* point);

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("viewsParent", viewsParent);
    v("damageViewPrefab", damageViewPrefab);
    v("viewSpawnOffset", viewSpawnOffset);
  }

 private:
  void Spawn(engine::Vector3 worldPoint, Core::Characters::Interactions::Damageable::DamageEffectType type, float value);
};
