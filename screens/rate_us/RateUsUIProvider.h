#pragma once
// Places the five-star dialog for the rate popup: ShowPopup makes it, registers it in the layer
// `generalOrder` and shows it (nothing while a dialog exists, also while one hides); HidePopup
// unregisters it at once, then plays its hide, at whose end the dialog is destroyed. It is a
// provider of the UI chain too, though nothing queues the dialog there.
#include <functional>
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "core/ui/IUIChainProvider.h"
#include "core/ui/UIProviderBase.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "screens/rate_us/RateUsPopup.h"
#include "studio/rate_popup/IRateUsUIProvider.h"

namespace Core {

class RateUsUIProvider : public Core::UI::Providers::UIProviderBase,
                         public Core::Infrastructure::IManualAwakeOwner,
                         public Core::UI::Providers::IUIChainProvider,
                         public IRateUsUIProvider {
 public:
  static constexpr std::string_view TypeName = "Core.RateUsUIProvider";
  using IUIElement = Core::UI::Providers::IUIElement;

  int generalOrder = 10;
  Wexlor::Features::RatePopup::RateUsPopup* popupPrefab = nullptr;

  static RateUsUIProvider* Instance() { return instance.Get(); }
  /// The live dialog (none once destroyed).
  Wexlor::Features::RatePopup::RateUsPopup* SpawnedPopup() const { return spawnedPopup.Get(); }

  /// Closes the dialog of the provider that ran its manual awake last.
  static void HidePopup();

  void ManualAwake() override;

  int GeneralOrder() const override { return generalOrder; }
  engine::Event<const AddToChainData&>& AddToChain() override { return addToChain; }
  engine::Event<IUIChainProvider*>& ContinueChain() override { return continueChain; }
  engine::Event<IUIElement*>& ClearFromChain() override { return clearFromChain; }

  /// Queues the dialog in the UI chain (only when the chain listens), at
  /// generalOrder + 1 - clamp(internalOrder, -1, 1).
  void InvokeAddToChain(float internalOrder, std::function<void()> mainAction, std::function<void()> interruptAction,
                        std::function<void()> cancelAction);
  void InvokeClearFromChain(IUIElement* chainUI);

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("popupPrefab", popupPrefab);
  }

 protected:
  void InternalShowPopup() override;

 private:
  void InternalHidePopup();

  engine::Ref<Wexlor::Features::RatePopup::RateUsPopup> spawnedPopup;
  // A copy of an event has no subscribers.
  engine::Event<const AddToChainData&> addToChain;
  engine::Event<IUIChainProvider*> continueChain;
  engine::Event<IUIElement*> clearFromChain;
  static inline engine::Ref<RateUsUIProvider> instance;
};

}  // namespace Core
