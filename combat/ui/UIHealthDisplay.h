#pragma once
// The layer of health labels, one per health: Add shows a pooled label with the value rounded up
// and keeps it over its target (the main camera's screen point of target + offset, plus
// viewFollowOffset, at the end of every frame, on the shared routine runner; a destroyed target
// leaves the label where it is); every change of the health redraws it with a punch. Remove hides
// the label and then returns it to the pool; Clear returns every label at once. The layer stops
// listening to every health when it is destroyed.
#include <functional>
#include <string_view>
#include <unordered_map>

#include "combat/interactions/IHealthProvider.h"
#include "combat/ui/UIHealthView.h"
#include "core/ui/UIElements.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"

class UIHealthDisplay : public engine::Behaviour, public Core::UI::Providers::IUIElement {
 public:
  static constexpr std::string_view TypeName = "UIHealthDisplay";
  using IHealthProvider = Core::Characters::Interactions::Damageable::IHealthProvider;

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Transform> viewsParent;
  UIHealthView* viewPrefab = nullptr;
  engine::Vector3 viewFollowOffset;

  UIHealthDisplay() = default;

  engine::RectTransform* RectTransform() const override;
  void Show();
  void Hide(std::function<void()> callback);
  void Add(IHealthProvider* healthProvider, engine::Transform* target, engine::Vector3 offset, engine::Color textColor);
  void Remove(IHealthProvider* healthProvider);
  void Clear();
  /// The label of that health, or null.
  UIHealthView* ViewOf(IHealthProvider* healthProvider) const;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("viewsParent", viewsParent);
    v("viewPrefab", viewPrefab);
    v("viewFollowOffset", viewFollowOffset);
  }

 private:
  struct ViewItem {
    engine::RoutineHandle followRoutine;
    engine::Ref<UIHealthView> view;
    engine::Subscription changed;
  };
  engine::Routine Follow(engine::Ref<UIHealthView> view, engine::Ref<engine::Transform> target, engine::Vector3 offset);
  static void Return(UIHealthView* view);

  std::unordered_map<IHealthProvider*, ViewItem> viewItemsByHealth;
};
