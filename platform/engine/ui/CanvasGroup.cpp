#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
/// Calls `fn` for every enabled group on `object` and above, nearest first, until one has
/// ignoreParentGroups (that one included) or `fn` returns false.
template <class Fn>
void ForGroups(const GameObject* object, Fn fn) {
  for (const GameObject* g = object; g; g = g->parent()) {
    bool stop = false;
    // The components are read in place: hit tests ask this for every graphic under the
    // pointer, and GetComponents would build a list per object. `fn` only reads the groups.
    for (const auto& c : g->AllComponents()) {
      CanvasGroup* group = detail::ComponentAs<CanvasGroup>(c.get());
      if (!group || !g->Findable(*c) || !group->enabled()) continue;
      if (!fn(group)) return;
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
  float a = 1;
  ForGroups(object, [&](const CanvasGroup* g) {
    a *= g->alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  bool ok = true;
  ForGroups(object, [&](const CanvasGroup* g) { return ok = g->interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object, const CanvasGroup** blocker) {
  bool ok = true;
  ForGroups(object, [&](const CanvasGroup* g) {
    ok = g->blocksRaycasts;
    if (!ok && blocker) *blocker = g;
    return ok;
  });
  return ok;
}

}  // namespace engine
