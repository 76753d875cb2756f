/*
 * Connects the remote schedule to the device's notification service. Initialize creates the
 * controller object and the shared provider, and clears the old reminders; Start then runs a
 * routine that waits for the publisher SDK, because the switch and the schedule are read from its
 * remote configuration. The parser decides between the remote reminders and the default one, and
 * both go out through the same provider.
 */
#include "studio/notifications/NotificationsController.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "publisher_sdk/HalvoraManager.h"
#include "studio/notifications/AndroidNotificationsProvider.h"
#include "studio/notifications/NotificationCSVParser.h"

namespace Wexlor::HalvoraExternals::Notifications {

using HalvoraSpace::HalvoraManager;

void NotificationsController::Initialize() {
  // The object's name is the guard against a second run. The object survives scene changes, so a
  // later call still finds it.
  if (engine::GameObject::Find("[NotificationsController]") != nullptr) return;
  engine::GameObject* go = engine::GameObject::Create("[NotificationsController]");
  engine::DontDestroyOnLoad(go);
  NotificationsController* controller = go->AddComponent<NotificationsController>();
  notificationsProvider = std::make_unique<AndroidNotificationsProvider>();
  notificationsProvider->Init(controller);
  notificationsProvider->CancelAllScheduledNotifications();
}

void NotificationsController::Start() { engine::StartRoutine(ScheduleRoutine(), this); }

engine::Routine NotificationsController::ScheduleRoutine() {
  if (!HalvoraManager::initialized) co_await engine::WaitUntil([] { return HalvoraManager::initialized; });
  if (!HalvoraManager::remoteConfig.NotificationEnabled) co_return;
  ScheduleDailyNotifications(HalvoraManager::remoteConfig.NotificationData, GetNotificationLanguage());
}

void NotificationsController::ScheduleDailyNotifications(const std::string& content, const std::string& language) {
  if (!notificationsProvider) {
    engine::Debug::LogError("Notifications: no provider; nothing was scheduled.");
    return;
  }
  std::optional<std::vector<Notification>> notifications = NotificationCSVParser::ParseNotificationData(content, language);
  if (!notifications) {
    ScheduleDefaultDailyNotification();
    return;
  }
  for (const Notification& n : *notifications) notificationsProvider->ScheduleNotification(n);
}

void NotificationsController::ScheduleDefaultDailyNotification() {
  if (!notificationsProvider) return;
  // The time of day is dropped before the day is added, so noon is exact: a call at 15:00 on the
  // 3rd gives 12:00 on the 4th.
  const engine::DateTime tomorrowNoon = NotificationCSVParser::Now().Date().AddDays(1).AddHours(12);
  notificationsProvider->ScheduleNotification(
      Notification{0, tomorrowNoon, engine::TimeSpan::FromHours(24), DefaultTitle, DefaultBody});
}

std::string NotificationsController::GetNotificationLanguage() {
  engine::SystemLanguage language = engine::Application::systemLanguage();
  // This has to come before the table lookup, which has no Russian entry and would give "en".
  if (language == engine::SystemLanguage::Russian) language = engine::SystemLanguage::Ukrainian;
  // Unknown alone is not enough to mean Hindi; with any other locale code it falls through to
  // "en".
  if (language == engine::SystemLanguage::Unknown && engine::Application::systemLanguageCode() == HindiCode) {
    return HindiCode;
  }
  auto it = supportedLanguages.find(language);
  return it != supportedLanguages.end() ? it->second : "en";
}

}  // namespace Wexlor::HalvoraExternals::Notifications
