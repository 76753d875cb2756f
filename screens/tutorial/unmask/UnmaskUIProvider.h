#pragma once
// The tutorial's spotlight provider: one spotlight at a time, in the UI layer `generalOrder`.
//
// Show(settings): refused with an error line while a spotlight exists, also while one still
// plays its hide. Otherwise the screen is made from its template, registered, set up from the
// settings and shown; IsDisplayed is set and OnShow raised. Settings that name no element to
// follow (a target provider whose screen or element is missing, or no target at all) end that
// spotlight at once with an error line: the screen is unregistered and destroyed, nothing is
// raised, and the next Show starts afresh.
// Hide(): nothing without a spotlight, or while it already hides. Otherwise IsDisplayed is
// cleared at once and the hide animation plays; at its end the screen is unregistered and
// destroyed and OnHide raised. A spotlight whose element is destroyed hides itself the same way.
// Interrupt() / Resume(): while a spotlight is displayed, hide its content with the animation
// without taking the screen down, and show it again.
//
// The inventory's nudge asks for the spotlight through its show and hide requests; the provider
// follows them from its manual awake. The spotlight's look for each of the nudge's button ids is
// listed in inventoryHelpersSettings (an id without an entry gets the default look with the
// hand); the hole always goes over the button the nudge names.
//
// TargetTransform() and TargetPath() name the element the live spotlight points at, for the
// autoplay bot: the one element a player can press while the spotlight is up.
#include <string>
#include <string_view>
#include <vector>

#include "core/boot/ManualOwners.h"
#include "core/ui/UIProviderBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "screens/tutorial/unmask/UIUnmaskScreen.h"
#include "screens/tutorial/unmask/UnmaskSettings.h"

namespace Core {

class UnmaskUIProvider : public Core::UI::Providers::UIProviderBase, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "Core.UnmaskUIProvider";

  static inline engine::Event<> OnShow;
  static inline engine::Event<> OnHide;

  /// The look of the nudge's spotlight for one of its button ids (its target is ignored).
  struct HelperSettings {
    std::string id;
    UnmaskSettings settings;
    template <class V>
    void Fields(V& v) {
      v("id", id);
      v("settings", settings);
    }
  };

  int generalOrder = 10;
  UIUnmaskScreen* unmaskScreenPrefab = nullptr;
  std::vector<HelperSettings> inventoryHelpersSettings;

  /// The provider that ran its manual awake last (none once it is gone).
  static UnmaskUIProvider* Instance() { return instance.Get(); }
  /// The live spotlight screen, also while it hides (none otherwise).
  static UIUnmaskScreen* UnmaskScreen() { return unmaskScreen.Get(); }
  /// The element the live spotlight points at (none without a spotlight, or once it is gone).
  static engine::Transform* TargetTransform();
  /// The object path of that element ("" without one).
  static std::string TargetPath();

  static void Show(const UnmaskSettings& settings);
  static void Hide();
  static void Interrupt();
  static void Resume();

  int GeneralOrder() const { return generalOrder; }
  bool IsDisplayed() const { return isDisplayed; }
  void SetIsDisplayed(bool value) { isDisplayed = value; }

  /// Publishes this provider and follows the inventory nudge's requests.
  void ManualAwake() override;

  template <class V>
  void Fields(V& v) {
    v("generalOrder", generalOrder);
    v("unmaskScreenPrefab", unmaskScreenPrefab);
    v("inventoryHelpersSettings", inventoryHelpersSettings);
  }

 private:
  void InternalShow(const UnmaskSettings& settings);
  void InternalHide();
  void InternalInterrupt();
  void InternalResume();
  UnmaskSettings NudgeSettings(const std::string& id, engine::Transform* button) const;

  bool isDisplayed = false;
  engine::Ref<UIUnmaskScreen> hidingScreen;
  engine::SubscriptionSet nudgeRequests;
  /// The spotlight the nudge put up (null when the one shown is a tutorial's).
  engine::Ref<UIUnmaskScreen> nudgeScreen;
  static inline engine::Ref<UIUnmaskScreen> unmaskScreen;
  static inline engine::Ref<UnmaskUIProvider> instance;
};

}  // namespace Core
