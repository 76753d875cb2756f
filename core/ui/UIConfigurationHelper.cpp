/*
 * Every change to the set rebuilds the combined switches from scratch and stores them in one
 * static config, which all helpers share. Elements are held as raw pointers and read again on each
 * rebuild, so one must be removed before it is destroyed.
 */
#include "core/ui/UIConfigurationHelper.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Core::UI::Foundation {

void UIConfigurationHelper::Add(IConfigurableUIElement* element) {
  if (std::find(elements.begin(), elements.end(), element) != elements.end()) {
    engine::RectTransform* rect = element->RectTransform();
    const std::string objectName = rect != nullptr && rect->gameObject() != nullptr ? rect->gameObject()->name : "";
    engine::Debug::LogError("Something wrong: UIElement " + objectName + " has already been registered.");
    return;
  }
  elements.push_back(element);
  Recompute();
}

void UIConfigurationHelper::Remove(IConfigurableUIElement* element) {
  std::erase(elements, element);
  Recompute();
}

void UIConfigurationHelper::Recompute() {
  // Starts with all flags off because an OR cannot be undone piecemeal: if two screens disable the
  // banner, removing one leaves the flag true, and removing the second makes it false.
  UIConfig aggregate;
  for (const IConfigurableUIElement* element : elements) {
    const UIConfig& own = element->Config();
    aggregate.disablePlayerInput = aggregate.disablePlayerInput || own.disablePlayerInput;
    aggregate.disableInterstitial = aggregate.disableInterstitial || own.disableInterstitial;
    aggregate.disableGameSounds = aggregate.disableGameSounds || own.disableGameSounds;
    aggregate.disableBanner = aggregate.disableBanner || own.disableBanner;
  }
  config = aggregate;
}

}  // namespace Core::UI::Foundation
