/*
 * Static calls are routed to the container that last ran ManualAwake, which sorts screens into
 * layer objects and passes configurable elements to its helper. Registering and adding a
 * configuration log an error when there is no container, whereas the two removal calls then do
 * nothing, silently. Placing a screen and adding its configuration are separate calls, and undoing
 * one does not undo the other.
 */
#include "core/ui/UIContainer.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Infrastructure::UI {

void UIContainer::ManualAwake() { instance = this; }

UIContainer* UIContainer::Require(std::string_view operation) {
  UIContainer* container = instance.Get();
  if (container == nullptr) {
    engine::Debug::LogError("UIContainer." + std::string(operation) +
                            ": no UI container has run its manual awake; the screen is not placed.");
  }
  return container;
}

engine::RectTransform* UIContainer::EnsureLayer(int order) {
  auto found = registeredUIParentsByOrder.find(order);
  // A layer whose object has been destroyed tests false here, so a new one is built and replaces
  // the stale map entry below.
  if (found != registeredUIParentsByOrder.end() && found->second) return found->second.Get();

  engine::GameObject* layerObject = engine::GameObject::Create(fmt::format("--- {0} ---", order), transform());
  auto* layer = layerObject->AddComponent<engine::RectTransform>();
  layer->SetAnchors({0, 0}, {1, 1});
  layer->SetSizeDelta({0, 0});
  layer->SetAnchoredPosition({0, 0});

  // Before the first layer of a higher order, else last: the layers stay in order whatever order
  // they are created in.
  size_t index = transform()->childCount();
  // With layers 0 and 10 at sibling indices 0 and 1, a new layer 5 finds 10 first, takes index 1
  // and pushes 10 to 2. Destroyed layers are passed over.
  for (auto it = registeredUIParentsByOrder.upper_bound(order); it != registeredUIParentsByOrder.end(); ++it) {
    if (it->second) {
      index = it->second->GetSiblingIndex();
      break;
    }
  }
  layer->SetSiblingIndex(index);
  registeredUIParentsByOrder[order] = layer;
  return layer;
}

void UIContainer::RegisterUI(int order, Core::UI::Providers::IUIElement* ui) {
  UIContainer* container = Require("RegisterUI");
  if (container == nullptr || ui == nullptr) return;
  engine::RectTransform* layer = container->EnsureLayer(order);
  // An element without a rectangle is not moved but is still recorded below, so its later
  // unregistration finds it.
  if (engine::RectTransform* rect = ui->RectTransform()) rect->SetParent(layer, true);
  container->registeredUI.push_back(ui);
}

void UIContainer::UnregisterUI(Core::UI::Providers::IUIElement* ui) {
  UIContainer* container = instance.Get();
  if (container == nullptr) return;
  auto it = std::find(container->registeredUI.begin(), container->registeredUI.end(), ui);
  if (it != container->registeredUI.end()) container->registeredUI.erase(it);
}

void UIContainer::AddConfiguration(Core::UI::Foundation::IConfigurableUIElement* element) {
  if (UIContainer* container = Require("AddConfiguration")) container->configurationHelper.Add(element);
}

void UIContainer::RemoveConfiguration(Core::UI::Foundation::IConfigurableUIElement* element) {
  if (UIContainer* container = instance.Get()) container->configurationHelper.Remove(element);
}

}  // namespace Infrastructure::UI
