#pragma once
// A provider whose screen can be queued in the UI chain (popups shown one after another by
// priority).
#include <functional>

#include "core/ui/UIElements.h"
#include "platform/engine/Event.h"

namespace Core::UI::Providers {

class IUIChainProvider {
 public:
  /// One queued screen.
  struct AddToChainData {
    AddToChainData(IUIChainProvider* sender, IUIElement* chainUI, float order, std::function<void()> mainAction,
                   std::function<void()> interruptAction, std::function<void()> cancelAction)
        : sender(sender), chainUI(chainUI), order(order), mainAction(std::move(mainAction)),
          interruptAction(std::move(interruptAction)), cancelAction(std::move(cancelAction)) {}

    IUIChainProvider* sender;
    /// The screen the entry stands for; clearing matches entries by this identity.
    IUIElement* chainUI;
    /// Priority: higher comes first.
    float order;
    /// Shows the screen.
    std::function<void()> mainAction;
    /// Called when a higher entry takes over while this one is on display.
    std::function<void()> interruptAction;
    /// Called when the entry on display is cleared.
    std::function<void()> cancelAction;
  };

  virtual ~IUIChainProvider() = default;

  /// The provider's order in the UI container.
  virtual int GeneralOrder() const = 0;
  /// The provider asks for its screen to be queued.
  virtual engine::Event<const AddToChainData&>& AddToChain() = 0;
  /// The screen on display is done.
  virtual engine::Event<IUIChainProvider*>& ContinueChain() = 0;
  /// Every queued entry of that screen is to be dropped.
  virtual engine::Event<IUIElement*>& ClearFromChain() = 0;
};

}  // namespace Core::UI::Providers
