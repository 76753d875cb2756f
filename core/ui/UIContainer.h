#pragma once
// Places every screen on the display: one layer object per order under the container, screens of
// a higher order drawn over those of a lower order whatever order the layers were created in.
// Removal is bookkeeping only: the provider destroys its screen itself.
#include <map>
#include <string_view>
#include <vector>

#include "core/boot/ManualOwners.h"
#include "core/ui/UIConfigurationHelper.h"
#include "core/ui/UIElements.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"

namespace Infrastructure::UI {

class UIContainer : public engine::Behaviour, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "Infrastructure.UI.UIContainer";

  /// The container that last ran its manual awake (reads null once it is destroyed).
  static UIContainer* Instance() { return instance.Get(); }

  /// Layer rectangle by order.
  std::map<int, engine::Ref<engine::RectTransform>> registeredUIParentsByOrder;
  /// Registered elements in registration order; duplicates are allowed.
  std::vector<Core::UI::Providers::IUIElement*> registeredUI;
  Core::UI::Foundation::UIConfigurationHelper configurationHelper;

  /// Publishes this container as Instance.
  void ManualAwake() override;

  /// Moves the element's rectangle into the layer of `order` (created when missing), keeping its
  /// world placement, as the layer's last child.
  static void RegisterUI(int order, Core::UI::Providers::IUIElement* ui);
  /// Removes the first occurrence of the element; it is neither moved nor destroyed.
  static void UnregisterUI(Core::UI::Providers::IUIElement* ui);
  static void AddConfiguration(Core::UI::Foundation::IConfigurableUIElement* element);
  static void RemoveConfiguration(Core::UI::Foundation::IConfigurableUIElement* element);

  template <class V>
  void Fields(V&) {}

 private:
  /// The layer of `order`, created when missing and placed among the layers by order.
  engine::RectTransform* EnsureLayer(int order);
  /// The container, or an error line naming the operation when there is none.
  static UIContainer* Require(std::string_view operation);

  static inline engine::Ref<UIContainer> instance;
};

}  // namespace Infrastructure::UI
