#pragma once
// The UI chain: a priority queue of screens that want to be shown one after another. A screen of
// strictly higher priority interrupts the one on display; the interrupted one stays queued and is
// shown anew when the chain continues.
#include <memory>
#include <string_view>
#include <vector>

#include "core/boot/ManualOwners.h"
#include "core/ui/IUIChainProvider.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"

namespace Core::UI::Providers {

class UIChainProvider : public engine::DataAsset, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Providers.UIChainProvider";

  /// The chain providers of the game (content keeps only assets that are chain providers).
  std::vector<engine::DataAsset*> allChainProviders_Editor;
  /// The same, as chain providers, rebuilt at manual awake.
  std::vector<IUIChainProvider*> allChainProviders;
  /// Sorted by order, highest first; equal orders keep their insertion order.
  std::vector<std::shared_ptr<IUIChainProvider::AddToChainData>> uiChain;
  /// The entry on display, or none.
  std::shared_ptr<IUIChainProvider::AddToChainData> curActionData;

  /// Empties the chain and subscribes to every chain provider's events. Awakening again replaces
  /// the earlier subscriptions, so handlers never run twice.
  void ManualAwake() override;

  template <class V>
  void Fields(V& v) {
    v("allChainProviders_Editor", allChainProviders_Editor);
  }

  void Item_AddToChain(const IUIChainProvider::AddToChainData& addToChainData);
  /// Removes the entry on display (whoever sends it) and shows the next one.
  void Item_ContinueChain(IUIChainProvider* obj);
  /// Drops every entry of that screen; cancels it when it is on display.
  void Item_ClearFromChain(IUIElement* obj);

 private:
  void NextAction();

  engine::SubscriptionSet subscriptions;
};

}  // namespace Core::UI::Providers
