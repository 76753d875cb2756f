/*
 * Queues requests from several providers and lets one at a time run its main action. Each of the
 * three handlers edits uiChain and then, unless another screen is left undisturbed, goes through
 * NextAction, which compares the front of the queue with curActionData. That pair of fields is the
 * whole state, and a displayed entry stays in uiChain until it is continued or cleared.
 */
#include "core/ui/UIChainProvider.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace Core::UI::Providers {

void UIChainProvider::ManualAwake() {
  uiChain.clear();
  curActionData.reset();
  subscriptions.Reset();
  allChainProviders.clear();
  for (engine::DataAsset* asset : allChainProviders_Editor) {
    // The cast also yields null for a null entry, so an empty slot is logged and skipped in the
    // same way.
    auto* provider = dynamic_cast<IUIChainProvider*>(asset);
    if (provider == nullptr) {
      engine::Debug::LogError("UIChainProvider '" + name + "': an entry of allChainProviders_Editor is not a chain provider; it is skipped.");
      continue;
    }
    allChainProviders.push_back(provider);
  }
  for (IUIChainProvider* provider : allChainProviders) {
    subscriptions += provider->AddToChain().Subscribe(
        [this](const IUIChainProvider::AddToChainData& data) { Item_AddToChain(data); });
    subscriptions += provider->ContinueChain().Subscribe([this](IUIChainProvider* sender) { Item_ContinueChain(sender); });
    subscriptions += provider->ClearFromChain().Subscribe([this](IUIElement* ui) { Item_ClearFromChain(ui); });
  }
}

void UIChainProvider::Item_AddToChain(const IUIChainProvider::AddToChainData& addToChainData) {
  uiChain.push_back(std::make_shared<IUIChainProvider::AddToChainData>(addToChainData));
  std::stable_sort(uiChain.begin(), uiChain.end(), [](const auto& a, const auto& b) { return a->order > b->order; });
  NextAction();
}

void UIChainProvider::Item_ContinueChain(IUIChainProvider*) {
  // Compares pointers, so other queued entries for the same screen survive.
  if (curActionData) std::erase(uiChain, curActionData);
  curActionData.reset();
  NextAction();
}

void UIChainProvider::Item_ClearFromChain(IUIElement* obj) {
  std::erase_if(uiChain, [obj](const auto& entry) { return entry->chainUI == obj; });
  // Another screen on display is left alone; with nothing on display, control still reaches
  // NextAction.
  if (curActionData && curActionData->chainUI != obj) return;
  if (curActionData) {
    std::shared_ptr<IUIChainProvider::AddToChainData> cancelled = curActionData;
    if (cancelled->cancelAction) cancelled->cancelAction();
    curActionData.reset();
  }
  NextAction();
}

void UIChainProvider::NextAction() {
  if (uiChain.empty()) return;
  std::shared_ptr<IUIChainProvider::AddToChainData> head = uiChain.front();
  if (head == curActionData) return;
  if (curActionData) {
    // With order 5 on display, an arriving 8 interrupts it, while another 5 is sorted behind it
    // and waits.
    if (!(curActionData->order < head->order)) return;
    std::shared_ptr<IUIChainProvider::AddToChainData> interrupted = curActionData;
    if (interrupted->interruptAction) interrupted->interruptAction();
  }
  // Set before the main action runs, so a handler called from inside that action already sees this
  // entry as current.
  curActionData = head;
  if (head->mainAction) head->mainAction();
}

}  // namespace Core::UI::Providers
