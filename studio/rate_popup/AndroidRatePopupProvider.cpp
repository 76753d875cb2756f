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
  if (answered) return;
  answered = true;
  reviewAnswer.Reset();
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
  reviewAnswer = engine::bridge::JavaMessages::Listen(ObjectName, ReviewCallbackMethod, [this](const std::string& status) {
    // Every request object hears the message; only the first object of that name takes it.
    if (engine::GameObject::Find(ObjectName) != gameObject()) return;
    NativeReviewCallback(status);
  });
}

void AndroidRatePopupProvider::OnDisable() { reviewAnswer.Reset(); }

}  // namespace Wexlor::Features::RatePopup
