#pragma once
// Local reminders from the remote schedule. The start-up hook makes the persistent object
// "[NotificationsController]", prepares the device side and cancels every reminder an earlier
// run scheduled. Once the publisher SDK has started (checked every frame), and when the remote
// switch "NotificationEnabled" is on, the controller schedules one repeating reminder per line
// of the remote CSV schedule "NotificationData" in the device's language, or the single default
// reminder when the schedule is unusable. With the switch off nothing is scheduled (and the
// earlier set is gone).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "studio/notifications/INotificationsProvider.h"

namespace Wexlor::HalvoraExternals::Notifications {

class NotificationsController : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.Notifications.NotificationsController";

  /// The device side in use.
  static inline std::unique_ptr<INotificationsProvider> notificationsProvider;
  /// The device's system language to the schedule's language code.
  static inline const std::map<engine::SystemLanguage, std::string> supportedLanguages = {
      {engine::SystemLanguage::English, "en"},
      {engine::SystemLanguage::Ukrainian, "ua"},
      {engine::SystemLanguage::Arabic, "ar"},
      {engine::SystemLanguage::German, "de"},
      {engine::SystemLanguage::French, "fr"},
      {engine::SystemLanguage::Italian, "it"},
      {engine::SystemLanguage::Japanese, "jp"},
      {engine::SystemLanguage::Korean, "ko"},
      {engine::SystemLanguage::Portuguese, "pt"},
      {engine::SystemLanguage::Spanish, "sp"},
      {engine::SystemLanguage::Turkish, "tr"},
      {engine::SystemLanguage::Chinese, "zh"},
      {engine::SystemLanguage::ChineseSimplified, "zh"},
      {engine::SystemLanguage::ChineseTraditional, "zh"},
  };
  /// Hindi is not among the engine's system languages (a Hindi device reports Unknown); its
  /// locale code "hi" gives the schedule's "hi".
  static constexpr const char* HindiCode = "hi";

  /// The default reminder's texts.
  static constexpr const char* DefaultTitle = "\xF0\x9F\x98\xA2 We Miss You!";
  static constexpr const char* DefaultBody = "Come back and continue the fun! \xF0\x9F\x8E\x89";

  /// The start-up hook, run once the first scene has loaded (later calls do nothing).
  static void Initialize();
  /// Schedules the parsed reminders in line order, or the default reminder when the schedule is
  /// unusable (an empty list schedules nothing).
  static void ScheduleDailyNotifications(const std::string& notificationDataContent,
                                         const std::string& notificationLanguage);
  /// Id 0, tomorrow at 12:00 local time, every 24 hours.
  static void ScheduleDefaultDailyNotification();
  /// The device's language code: Russian counts as Ukrainian, Hindi (an Unknown system language
  /// with the locale "hi") as "hi", a language outside the table as English.
  static std::string GetNotificationLanguage();

  void Start() override;

  template <class V>
  void Fields(V&) {}

 private:
  engine::Routine ScheduleRoutine();
};

}  // namespace Wexlor::HalvoraExternals::Notifications
