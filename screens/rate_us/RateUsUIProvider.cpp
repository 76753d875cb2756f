/*
 * Keeps one handle, spawnedPopup, for the whole life of the dialog: showing fills it, hiding reads
 * it, and it turns empty once the dialog is destroyed. The static HidePopup reaches the dialog
 * through the instance set in ManualAwake, so before that it does nothing. The chain calls only
 * raise events and leave the handle alone.
 */
#include "screens/rate_us/RateUsUIProvider.h"

#include <algorithm>

#include "core/ui/UIContainer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core {

using ::Infrastructure::UI::UIContainer;
using Wexlor::Features::RatePopup::RateUsPopup;

void RateUsUIProvider::ManualAwake() {
  instance = this;
  Publish(this, this);
}

void RateUsUIProvider::HidePopup() {
  if (RateUsUIProvider* p = Instance()) p->InternalHidePopup();
}

void RateUsUIProvider::InternalShowPopup() {
  if (spawnedPopup.Get()) return;
  if (popupPrefab == nullptr) {
    engine::Debug::LogError("RateUsUIProvider " + name + ": no rating dialog template is set.");
    return;
  }
  RateUsPopup* popup = engine::Instantiate(popupPrefab);
  spawnedPopup = engine::Ref<RateUsPopup>(popup);
  UIContainer::RegisterUI(generalOrder, popup);
  popup->Show();
}

void RateUsUIProvider::InternalHidePopup() {
  RateUsPopup* popup = spawnedPopup.Get();
  if (popup == nullptr) return;
  UIContainer::UnregisterUI(popup);
  // The callback holds a Ref, not the raw pointer, so a dialog destroyed before its hide ends is
  // skipped.
  engine::Ref<RateUsPopup> hiding = popup;
  popup->Hide([hiding] {
    if (RateUsPopup* p = hiding.Get()) engine::Destroy(p->gameObject());
  });
}

void RateUsUIProvider::InvokeAddToChain(float internalOrder, std::function<void()> mainAction,
                                        std::function<void()> interruptAction, std::function<void()> cancelAction) {
  if (!addToChain.HasSubscribers()) return;
  // A higher internalOrder gives a lower order: with generalOrder 10, 1 gives 10, 0 gives 11 and
  // -5 is clamped to -1, giving 12.
  const float order = static_cast<float>(generalOrder) + 1.0f - std::clamp(internalOrder, -1.0f, 1.0f);
  addToChain.Invoke(AddToChainData(this, popupPrefab, order, std::move(mainAction), std::move(interruptAction),
                                   std::move(cancelAction)));
}

void RateUsUIProvider::InvokeClearFromChain(IUIElement* chainUI) { clearFromChain.Invoke(chainUI); }

}  // namespace Core
