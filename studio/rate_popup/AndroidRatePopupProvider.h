#pragma once
// The store's in-app review, asked for through the Java wrapper class
// "com.ratepopup.wrapper.RatePopupJavaWrapper" (static "showRatePopup", no arguments). Each
// request lives on its own persistent object "[AndroidRatePopupProvider]" until the Java side
// answers with the message "NativeReviewCallback" and a status text: "fail" (the review cannot be
// shown) opens the store's page of the game instead; the object is destroyed whatever the answer.
// A wrapper call that fails on the Java side gets no answer, so it is taken as "fail" at once.
// With two requests running, an answer goes to the older object, as a message to a named object
// reaches the first object of that name.
#include <string>
#include <string_view>
#include <vector>

#include "platform/bridge/JavaClass.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "studio/rate_popup/IRatePopupProvider.h"

namespace Wexlor::Features::RatePopup {

class AndroidRatePopupProvider : public engine::Behaviour, public IRatePopupProvider {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Features.RatePopup.AndroidRatePopupProvider";
  static constexpr const char* ObjectName = "[AndroidRatePopupProvider]";
  static constexpr const char* JavaClassName = "com.ratepopup.wrapper.RatePopupJavaWrapper";
  static constexpr const char* ReviewCallbackMethod = "NativeReviewCallback";
  /// The store page is this followed by the application's identifier.
  static constexpr const char* StorePagePrefix = "market://details?id=";

  /// The handle of the Java wrapper class, made on first use.
  static const engine::bridge::JavaClass& RatePopupJavaWrapper();

  /// Creates "[AndroidRatePopupProvider]" with this component, keeps it across scene loads and
  /// asks for the review. Returns the component.
  static AndroidRatePopupProvider* ShowRatePopupStatic();
  /// Calls the wrapper's "showRatePopup".
  void ShowRatePopup() override;
  /// The Java side's answer.
  void NativeReviewCallback(const std::string& status);
  /// Opens the store's page of this application; false when the link is refused.
  static bool OpenStore();

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V&) {}

 private:
  /// Hands an answer to the oldest request still waiting.
  static void Deliver(const std::string& status);
  void StopWaiting();

  bool answered = false;
  /// The requests waiting for an answer, oldest first, and the one listener they share.
  static inline std::vector<engine::Ref<AndroidRatePopupProvider>> waiting;
  static inline engine::Subscription listener;
};

}  // namespace Wexlor::Features::RatePopup
