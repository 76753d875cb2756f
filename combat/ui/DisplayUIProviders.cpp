/*
 * Static entry points that gameplay code uses to show, feed and hide the damage-number and
 * health-label layers. Every call goes through the provider's static Instance, and Add, Remove and
 * Clear reach the layer through Display(), so they do nothing while there is no instance or no
 * layer. The two providers follow the same path and share HideAndDestroy.
 */
#include "combat/ui/DamageDisplayUIProvider.h"
#include "combat/ui/HealthDisplayUIProvider.h"
#include "core/ui/UIContainer.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters::Interactions::Damageable::UI {

namespace {
// Both layers hide with their own hide animation (not their show), then leave the container and
// are destroyed.
template <class Screen>
void HideAndDestroy(engine::Ref<Screen>& screen) {
  Screen* s = screen.Get();
  if (!s) return;
  // The callback may run after the hide animation, when this function has long returned, so it
  // captures its own reference by value and checks it again before using the layer.
  engine::Ref<Screen> held = screen;
  s->Hide([held] {
    if (Screen* live = held.Get()) {
      ::Infrastructure::UI::UIContainer::UnregisterUI(live);
      engine::Destroy(live->gameObject());
    }
  });
}
}  // namespace

void DamageDisplayUIProvider::Show() {
  // A repeated Show does nothing while the layer exists. Hide does not reset the reference, so
  // this also covers the time its animation is still running.
  if (!Instance || Instance->damageDisplay.Get() || !Instance->damageDisplayPrefab) return;
  UIDamageDisplay* screen = engine::Instantiate(Instance->damageDisplayPrefab);
  Instance->damageDisplay = screen;
  screen->Show();
  ::Infrastructure::UI::UIContainer::RegisterUI(Instance->generalOrder, screen);
}

void DamageDisplayUIProvider::Hide() {
  if (Instance) HideAndDestroy(Instance->damageDisplay);
}

void DamageDisplayUIProvider::Add(const IDamageData& damageData, engine::Transform* target) {
  if (auto* d = Display()) d->Add(damageData, target);
}

void HealthDisplayUIProvider::Show() {
  if (!Instance || Instance->healthDisplay.Get() || !Instance->healthDisplayPrefab) return;
  UIHealthDisplay* screen = engine::Instantiate(Instance->healthDisplayPrefab);
  Instance->healthDisplay = screen;
  screen->Show();
  ::Infrastructure::UI::UIContainer::RegisterUI(Instance->generalOrder, screen);
}

void HealthDisplayUIProvider::Hide() {
  if (Instance) HideAndDestroy(Instance->healthDisplay);
}

void HealthDisplayUIProvider::Add(IHealthProvider* health, engine::Transform* target, engine::Vector3 offset, engine::Color textColor) {
  if (auto* d = Display()) d->Add(health, target, offset, textColor);
}

void HealthDisplayUIProvider::Remove(IHealthProvider* health) {
  if (auto* d = Display()) d->Remove(health);
}

void HealthDisplayUIProvider::Clear() {
  if (auto* d = Display()) d->Clear();
}

}  // namespace Core::Characters::Interactions::Damageable::UI
