/*
 * Static calls look up the provider stored by ManualAwake and pass its fields to two templates
 * that carry a hint from creation to destruction. The live reference is the state they share: it
 * is filled on show and stays filled until the hide has ended, which blocks a second copy. Without
 * a provider the show and hide calls do nothing and the getters return null.
 */
#include "screens/tutorial/input/TutorialUIProvider.h"

#include "core/ui/UIContainer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

using Core::TaskSystem::UIJoystickMoveTutorial;
using Core::TaskSystem::UITapMoveTutorial;
using Infrastructure::UI::UIContainer;

namespace {

/// Makes, shows and registers a hint unless it exists.
template <class Hint>
void ShowHint(engine::Ref<Hint>& live, Hint* prefab, int order, const char* what) {
  if (live) return;
  if (prefab == nullptr) {
    engine::Debug::LogError(std::string("Something wrong: TutorialUIProvider: no ") + what + " template is set.");
    return;
  }
  Hint* hint = engine::Instantiate(prefab);
  // Stored before Show and registration, so the hint already counts as live while they run.
  live = hint;
  hint->Show();
  UIContainer::RegisterUI(order, hint);
}

/// Hides a hint; at the end of its hide it is unregistered and destroyed and the field cleared.
template <class Hint>
void HideHint(engine::Ref<Hint>& live) {
  Hint* hint = live.Get();
  if (hint == nullptr) return;
  // The callback may run much later, so it looks the hint up again through its own reference
  // instead of trusting the raw pointer.
  engine::Ref<Hint> hiding = hint;
  engine::Ref<Hint>* field = &live;  // the provider is a data asset: it outlives the hint
  hint->Hide([hiding, field] {
    if (Hint* h = hiding.Get()) {
      // Unregistered while the object still exists, so the container is not left holding a
      // destroyed hint.
      UIContainer::UnregisterUI(h);
      engine::Destroy(h->gameObject());
    }
    // After the destroy the field may read as empty or still as this hint, and both are cleared. A
    // different hint in the field is left alone.
    if (field->Get() == nullptr || field->Get() == hiding.Get()) field->Reset();
  });
}

}  // namespace

void TutorialUIProvider::ManualAwake() { instance = this; }

UIJoystickMoveTutorial* TutorialUIProvider::JoystickMoveTutorial() {
  TutorialUIProvider* p = Instance();
  return p ? p->joystickMoveTutorial.Get() : nullptr;
}

UITapMoveTutorial* TutorialUIProvider::TapMoveTutorial() {
  TutorialUIProvider* p = Instance();
  return p ? p->tapMoveTutorial.Get() : nullptr;
}

void TutorialUIProvider::ShowJoystickMoveTutorial() {
  if (TutorialUIProvider* p = Instance())
    ShowHint(p->joystickMoveTutorial, p->joystickMoveTutorialPrefab, p->generalOrder, "joystick hint");
}

void TutorialUIProvider::HideJoystickMoveTutorial() {
  if (TutorialUIProvider* p = Instance()) HideHint(p->joystickMoveTutorial);
}

void TutorialUIProvider::ShowTapMoveTutorial() {
  if (TutorialUIProvider* p = Instance())
    ShowHint(p->tapMoveTutorial, p->tapMoveTutorialPrefab, p->generalOrder, "tap hint");
}

void TutorialUIProvider::HideTapMoveTutorial() {
  if (TutorialUIProvider* p = Instance()) HideHint(p->tapMoveTutorial);
}
