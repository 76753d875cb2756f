#pragma once
// The settings button and panel. The button is put up in the UI layer `buttonOrder` at the
// provider's manual awake (and again after a screen that took it away goes); pressing it opens
// the panel in the layer `generalOrder`, one at a time (also while a panel still plays its hide).
// Closing the panel plays its hide, at whose end the panel is unregistered and destroyed; the
// chain of queued pop-ups is told at once that the panel is gone (ClearFromChain with the
// panel's template).
#include <functional>
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "core/ui/ISettingsUIProvider.h"
#include "core/ui/IUIChainProvider.h"
#include "platform/engine/RefField.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "screens/settings/SettingsOpenButton.h"
#include "screens/settings/SettingsPanel.h"

namespace Core::UI::Providers {

class SettingsUIProvider : public engine::DataAsset,
                           public Core::Infrastructure::IManualAwakeOwner,
                           public IUIChainProvider,
                           public ISettingsUIProvider {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Providers.SettingsUIProvider";

  int buttonOrder = 4;
  int generalOrder = 10;
  SettingsPanel* settingsPrefab = nullptr;
  SettingsOpenButton* openButtonPrefab = nullptr;

  static SettingsUIProvider* Instance() { return instance.Get(); }

  /// The live panel and button (none while they do not exist).
  SettingsPanel* Panel() const { return settingsPanel.Get(); }
  SettingsOpenButton* OpenButton() const { return openButton.Get(); }

  /// Publishes this provider, then puts the settings button up.
  void ManualAwake() override;

  int GeneralOrder() const override { return generalOrder; }
  engine::Event<const AddToChainData&>& AddToChain() override { return addToChain; }
  engine::Event<IUIChainProvider*>& ContinueChain() override { return continueChain; }
  engine::Event<IUIElement*>& ClearFromChain() override { return clearFromChain; }

  /// Queues the panel in the UI chain (only when the chain listens), at
  /// generalOrder + 1 - clamp(internalOrder, -1, 1).
  void InvokeAddToChain(float internalOrder, std::function<void()> mainAction, std::function<void()> interruptAction,
                        std::function<void()> cancelAction);
  void InvokeContinueChain();
  void InvokeClearFromChain(IUIElement* chainUI);

  template <class V>
  void Fields(V& v) {
    v("buttonOrder", buttonOrder);
    v("generalOrder", generalOrder);
    v("settingsPrefab", settingsPrefab);
    v("openButtonPrefab", openButtonPrefab);
  }

 protected:
  void InternalShowOpenButton() override;
  void InternalHideOpenButton() override;
  void InternalShow() override;
  void InternalHide() override;

 private:
  engine::Ref<SettingsPanel> settingsPanel;
  engine::Ref<SettingsOpenButton> openButton;
  // A copy of an event has no subscribers.
  engine::Event<const AddToChainData&> addToChain;
  engine::Event<IUIChainProvider*> continueChain;
  engine::Event<IUIElement*> clearFromChain;
  static inline engine::Ref<SettingsUIProvider> instance;
};

}  // namespace Core::UI::Providers
