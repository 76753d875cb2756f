/*
 * Sends a review request to Java and waits for its text answer. Enabling the component puts it in
 * the shared waiting list and opens the shared listener if none is active. Deliver passes a
 * message to the front entry, whose NativeReviewCallback leaves the list, may open the store page
 * and destroys the object.
 */
#include "studio/rate_popup/AndroidRatePopupProvider.h"

#include "platform/bridge/JavaMessages.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/Links.h"

namespace Wexlor::Features::RatePopup {

const engine::bridge::JavaClass& AndroidRatePopupProvider::RatePopupJavaWrapper() {
  static const engine::bridge::JavaClass wrapper(JavaClassName);
  return wrapper;
}

AndroidRatePopupProvider* AndroidRatePopupProvider::ShowRatePopupStatic() {
  engine::GameObject* go = engine::GameObject::Create(ObjectName);
  auto* provider = go->AddComponent<AndroidRatePopupProvider>();
  engine::DontDestroyOnLoad(go);
  // If the Java call throws, this request is already answered and its object handed to Destroy by
  // the time the pointer is returned.
  provider->ShowRatePopup();
  return provider;
}

void AndroidRatePopupProvider::ShowRatePopup() {
  try {
    RatePopupJavaWrapper().CallStatic("showRatePopup");
  } catch (const engine::bridge::JavaException& e) {
    // No answer will come: take the failure as the Java side's "fail".
    engine::Debug::LogError(std::string("RatePopup: the in-app review could not be asked for: ") + e.what());
    NativeReviewCallback("fail");
  }
}

void AndroidRatePopupProvider::NativeReviewCallback(const std::string& status) {
  // Only the first answer counts; a repeat would open the store and destroy the object again.
  if (answered) return;
  answered = true;
  // Leave the list before Destroy, so the next message goes to the next request whenever OnDisable
  // comes.
  StopWaiting();
  if (status == "fail") OpenStore();
  engine::Destroy(gameObject());
}

bool AndroidRatePopupProvider::OpenStore() {
  const std::string& id = engine::Application::identifier();
  if (id.empty()) {
    engine::Debug::LogError("RatePopup: the application has no identifier; the store page is not opened.");
    return false;
  }
  return engine::Links::OpenURL(StorePagePrefix + id);
}

void AndroidRatePopupProvider::OnEnable() {
  if (answered) return;
  // A request disabled and enabled again rejoins at the back.
  waiting.emplace_back(this);
  if (!listener.Active())
    listener = engine::bridge::JavaMessages::Listen(ObjectName, ReviewCallbackMethod, &AndroidRatePopupProvider::Deliver);
}

void AndroidRatePopupProvider::OnDisable() { StopWaiting(); }

void AndroidRatePopupProvider::StopWaiting() {
  std::erase_if(waiting, [this](const engine::Ref<AndroidRatePopupProvider>& r) { return !r || r.Get() == this; });
  if (waiting.empty()) listener.Reset();
}

void AndroidRatePopupProvider::Deliver(const std::string& status) {
  // One answer per message: the oldest request takes it (as a message to a named object reaches
  // the first object of that name); the ones after it wait for theirs.
  std::erase_if(waiting, [](const engine::Ref<AndroidRatePopupProvider>& r) { return !r; });
  if (waiting.empty()) return;
  // A copy, not a reference into the vector: NativeReviewCallback erases this entry through
  // StopWaiting while the call runs.
  engine::Ref<AndroidRatePopupProvider> oldest = waiting.front();
  oldest->NativeReviewCallback(status);
}

}  // namespace Wexlor::Features::RatePopup
