#pragma once
// Switches a whole subtree of UI together: its alpha multiplies the alpha of everything below,
// `interactable` false makes every button, toggle and slider below refuse input, and
// `blocksRaycasts` false lets pointer hits pass through the subtree to what lies beneath. Groups
// nest; one with ignoreParentGroups stops the groups above it from counting.
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

class CanvasGroup : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "CanvasGroup";

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// The product of the alphas of the enabled groups on `object` and above it.
  static float EffectiveAlpha(const GameObject* object);
  /// False when an enabled group on `object` or above it is not interactable.
  static bool AllowsInteraction(const GameObject* object);
  /// False when an enabled group on `object` or above it does not block raycasts (its subtree is
  /// not hit). `blocker`, when given, receives that group.
  static bool AllowsRaycasts(const GameObject* object, const CanvasGroup** blocker = nullptr);

  template <class V>
  void Fields(V& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
  }
};

}  // namespace engine
