// Reminders from the remote CSV schedule: the parser's table of rows, languages and fire times,
// and the controller's start-up: cancel the earlier set, then the schedule or the default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/Permission.h"
#include "studio/notifications/NotificationCSVParser.h"
#include "studio/notifications/NotificationsController.h"
#include "tests/studio/StudioFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using engine::WallClock;
using engine::notifications::LocalNotifications;
using Wexlor::HalvoraExternals::Notifications::Notification;
using Wexlor::HalvoraExternals::Notifications::NotificationCSVParser;
using Wexlor::HalvoraExternals::Notifications::NotificationsController;
using namespace studiotest;

// Three leading columns, then a title and body pair per language. The first row repeats weekly and
// the second has an empty weekday. The literal is split after \xBC because a hex escape takes in
// every hex digit that follows, and the "c" of "ck" is one.
const char* Schedule =
    "day,time,interval,en_title,en_body,de_title,de_body,ua_title,ua_body\n"
    "monday,9:30,7:0:0,Come back,Your army waits,Komm zur\xC3\xBC" "ck,Deine Armee wartet,UA1,UA2\n"
    ",20:00,1:0:0,Daily reward,Claim it now,Tagesbonus,Jetzt holen,UA3,UA4";

DateTime Local(int y, int mo, int d, int h, int mi) { return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Local); }

// Pins the clock, so the expected fire times can be written out as fixed dates.
class NotificationsTest : public StudioFixture {
 protected:
  void SetUp() override {
    StudioFixture::SetUp();
    // The base set-up does not touch these two, so reminders and permission requests of an earlier
    // case are cleared here.
    LocalNotifications::Reset();
    engine::notifications::Permission::Reset();
    // Half an hour past the 9:30 of the first schedule row and well before the 20:00 of the
    // second, so one row has missed today and the other has not.
    NowIs(Local(2024, 6, 3, 10, 0));  // a Monday
  }
  void TearDown() override {
    StudioFixture::TearDown();
    // The base tear-down leaves the clock alone, so the pinned time is taken off here.
    WallClock::Reset();
  }
  static void NowIs(DateTime local) {
    // With an offset of zero, local and UTC ticks are the same number, which is why the ticks of a
    // local time can be passed as UTC below.
    WallClock::SetLocalOffset(0);
    WallClock::SetUtcNow(local.Ticks());
  }
  // A refused schedule fails the test here and continues as an empty list instead of reading an
  // empty optional.
  static std::vector<Notification> Parse(const std::string& text, const std::string& language) {
    auto parsed = NotificationCSVParser::ParseNotificationData(text, language);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(std::vector<Notification>{});
  }
};

TEST_F(NotificationsTest, RowsGiveTheirFirstDeliveryRepeatAndTextsInTheChosenLanguage) {
  std::vector<Notification> de = Parse(Schedule, "de");
  ASSERT_EQ(de.size(), 2u);
  // Monday 9:30 is already past at 10:00, so the first delivery moves seven days, from June 3 to
  // June 10. The id is the row's line number, counted from 1 after the header.
  EXPECT_EQ(de[0], (Notification{1, Local(2024, 6, 10, 9, 30), TimeSpan::FromDays(7), "Komm zur\xC3\xBC" "ck",
                                 "Deine Armee wartet"}));
  // An empty weekday means today while the time is still ahead: 20:00 on June 3.
  EXPECT_EQ(de[1], (Notification{2, Local(2024, 6, 3, 20, 0), TimeSpan::FromDays(1), "Tagesbonus", "Jetzt holen"}));

  NowIs(Local(2024, 6, 3, 9, 0));  // before 9:30 on the Monday: today
  EXPECT_EQ(Parse(Schedule, "de")[0].fireTime, Local(2024, 6, 3, 9, 30));
  NowIs(Local(2024, 6, 3, 21, 0));  // an empty weekday whose time has passed waits a week
  // The wait is a full week even though this row repeats daily: June 3 plus 7 days is June 10, not
  // June 4.
  EXPECT_EQ(Parse(Schedule, "en")[1].fireTime, Local(2024, 6, 10, 20, 0));

  // A language the schedule lacks reads the "en" columns; "ua" its own.
  EXPECT_EQ(Parse(Schedule, "fr")[0].title, "Come back");
  EXPECT_EQ(Parse(Schedule, "ua")[1].body, "UA4");
}

TEST_F(NotificationsTest, WeekdaysFireTimesAndIntervals) {
  struct Row {
    const char* line;
    DateTime first;
    TimeSpan every;
  };
  // Must stay the same instant as the one pinned in SetUp, since the parser reads the clock and
  // the expectations use this value.
  const DateTime now = Local(2024, 6, 3, 10, 0);
  // In the first row the weekday plays no part: June 3 10:00 plus one day is June 4, a Tuesday,
  // not a Friday. The second row also shows the default for an empty interval, one day. The last
  // reads 7:1:15 as 7:15, dropping the middle number.
  const Row rows[] = {
      {"friday,,1:0:0,T,B", now.AddDays(1), TimeSpan::FromDays(1)},  // no time: now plus the interval
      {"Monday,9:30,,T,B", Local(2024, 6, 10, 9, 30), TimeSpan::FromDays(1)},  // "Monday" is no key: today
      {"wednesday,08:05,0:12:30,T,B", Local(2024, 6, 5, 8, 5), TimeSpan(0, 12, 30, 0)},
      {"sunday,23:59,2:23:59,T,B", Local(2024, 6, 9, 23, 59), TimeSpan(2, 23, 59, 0)},
      {"monday,10:00,1:0:0,T,B", now, TimeSpan::FromDays(1)},  // exactly now has not passed
      {"saturday,7:1:15,1:0:0,T,B", Local(2024, 6, 8, 7, 15), TimeSpan::FromDays(1)},  // minutes after the last colon
  };
  for (const Row& r : rows) {
    // The header says d, t and i here and day, time and interval elsewhere: the first three
    // columns go by position, not by name.
    std::vector<Notification> n = Parse(std::string("d,t,i,en_t,en_b\n") + r.line, "en");
    // Has to stop the test, because the next lines read element 0.
    ASSERT_EQ(n.size(), 1u) << r.line;
    EXPECT_EQ(n[0].fireTime, r.first) << r.line << ": " << n[0].fireTime;
    EXPECT_EQ(n[0].interval, r.every) << r.line;
  }
}

TEST_F(NotificationsTest, BadRowsAreLoggedAndSkippedCrlfIsReadAndUnusableSchedulesGiveNothing) {
  // Seven rows follow the header. Rows 2 to 6 each break one rule, so rows 1 and 7 remain, and the
  // empty line at the end must add no log entry to the five expected.
  const std::string text =
      "day,time,interval,en_title,en_body\r\n"
      "monday,9:30,7:0:0,A,a\r\n"
      "tuesday,25:00,1:0:0,B,b\r\n"   // hour out of range
      "tuesday,9:00,1:24:0,C,c\r\n"   // hours of the interval out of range
      "tuesday,9:00,1:0,D,d\r\n"      // not days:hours:minutes
      "friday,9:x0,1:0:0,E,e\r\n"     // not a number
      "friday,9:00,1:0:0,F\r\n"       // no body
      "sunday,12:00,1:0:0,G,g\r\n"
      "\r\n";                          // the line feed at the end
  std::vector<Notification> n = Parse(text, "en");
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0].id, 1);
  // Exactly "a": the carriage return before the line feed is not part of the last column.
  EXPECT_EQ(n[0].body, "a");
  // Skipped rows leave gaps in the numbering, so a row keeps its id whether or not its neighbours
  // can be read.
  EXPECT_EQ(n[1].id, 7);  // ids stay the line numbers
  EXPECT_EQ(n[1].title, "G");
  EXPECT_EQ(CountLog("Notifications: schedule line"), 5);

  // Codes come from the column names in order of appearance. The later en_x adds no second "en",
  // and the three leading columns count as no language.
  EXPECT_EQ(NotificationCSVParser::GetAvailableLanguages("d,t,i,en_title,en_body,de_title,de_body,en_x"),
            (std::vector<std::string>{"en", "de"}));
  // In turn: no text at all, a header without language columns, no "en" columns when "en" is asked
  // for, and a schedule whose single row is bad.
  for (const char* unusable : {"", "day,time,interval", "day,time,interval,de_title,de_body\n,9:00,1:0:0,A,a",
                               "d,t,i,en_t,en_b\nmonday,99:00,1:0:0,A,a"}) {
    EXPECT_FALSE(NotificationCSVParser::ParseNotificationData(unusable, "en").has_value()) << unusable;
  }
  // A header alone is usable and schedules nothing.
  EXPECT_TRUE(Parse("d,t,i,en_t,en_b\n", "en").empty());
}

TEST_F(NotificationsTest, LanguagesOfTheDevice) {
  struct Case {
    const char* device;
    const char* code;
  };
  // The codes are the prefixes of the schedule's columns, hence "sp" and "jp". Russian and
  // Ukrainian share "ua", a language without a code of its own falls back to "en", and "hi" comes
  // back as it is.
  for (const Case& c : {Case{"English", "en"}, Case{"German", "de"}, Case{"Russian", "ua"}, Case{"Ukrainian", "ua"},
                        Case{"Spanish", "sp"}, Case{"Japanese", "jp"}, Case{"ChineseTraditional", "zh"},
                        Case{"Dutch", "en"}, Case{"hi", "hi"}}) {
    engine::Application::SetSystemLanguage(c.device);
    EXPECT_EQ(NotificationsController::GetNotificationLanguage(), c.code) << c.device;
  }
}

TEST_F(NotificationsTest, StartUpCancelsTheEarlierSetThenSchedulesTheRemoteRowsOnceTheSdkHasStarted) {
  // An earlier run left reminders on the device.
  LocalNotifications::RegisterNotificationChannel({"schedule_channel_id", "Default Channel", "", 3});
  // Id 5 matches no row of the schedule below, so this reminder can go away only by being
  // cancelled, not by being replaced.
  LocalNotifications::SendNotificationWithExplicitID({"old", "old", Local(2024, 6, 4, 9, 0), TimeSpan::FromDays(1)},
                                                     "schedule_channel_id", 5);
  engine::Application::SetSystemLanguage("Russian");
  // Holds back the schedule, so the steps that must not wait for the SDK can be checked on their
  // own.
  HalvoraManager::initialized = false;
  HalvoraManager::remoteConfig.NotificationEnabled = true;
  HalvoraManager::remoteConfig.NotificationData = Schedule;

  NotificationsController::Initialize();
  NotificationsController::Initialize();  // once only
  // The old reminder is gone before a frame has run and before the SDK has started. The count of 1
  // below shows that the second call did nothing.
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  EXPECT_EQ(LocalNotifications::CancelAllCount(), 1);
  ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
  // The channel registered above had an empty description. Registering the same id again updated
  // it, and no second channel was added.
  EXPECT_EQ(LocalNotifications::Channels()[0],
            (engine::notifications::NotificationChannel{"schedule_channel_id", "Default Channel",
                                                        "Generic notifications", 3}));
  EXPECT_EQ(engine::notifications::Permission::Requests(),
            std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});

  Frames(10);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());  // waits for the SDK
  HalvoraManager::initialized = true;
  Frames(2);
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
  // The device language is Russian, so the "ua" columns are read.
  EXPECT_EQ(LocalNotifications::Scheduled()[0].notification.title, "UA1");
  EXPECT_EQ(LocalNotifications::Scheduled()[0].notification.repeatInterval, TimeSpan::FromDays(7));
  // The row's line number becomes the id of the device's reminder.
  EXPECT_EQ(LocalNotifications::Scheduled()[1].id, 2);
}

TEST_F(NotificationsTest, AnUnusableScheduleGivesTheDefaultReminderAndTheSwitchOffGivesNone) {
  struct Case {
    bool enabled;
    const char* data;
    size_t scheduled;
  };
  // Two schedules that cannot be used, the second for having German columns alone, and then a good
  // schedule with the switch off.
  for (const Case& c : {Case{true, "", 1}, Case{true, "day,time,interval,de_title,de_body\n,9:00,1:0:0,A,a", 1},
                        Case{false, Schedule, 0}}) {
    LocalNotifications::Reset();
    engine::World::Reset();
    // The clock and the SDK values are set after the two resets, so the resets cannot undo them.
    NowIs(Local(2024, 6, 3, 10, 0));
    HalvoraManager::initialized = true;
    HalvoraManager::remoteConfig.NotificationEnabled = c.enabled;
    HalvoraManager::remoteConfig.NotificationData = c.data;
    NotificationsController::Initialize();
    Frames(3);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), c.scheduled) << c.data;
    // Holds for the switched-off row too: turning reminders off still removes those left by an
    // earlier run.
    EXPECT_EQ(LocalNotifications::CancelAllCount(), 1);
    if (c.scheduled == 1) {
      const auto& n = LocalNotifications::Scheduled()[0];
      // Schedule rows count from 1, so 0 belongs to the default reminder alone.
      EXPECT_EQ(n.id, 0);
      // Noon of the next day, although today's noon is still two hours away at 10:00.
      EXPECT_EQ(n.notification.fireTime, Local(2024, 6, 4, 12, 0));
      EXPECT_EQ(n.notification.repeatInterval, TimeSpan::FromHours(24));
      EXPECT_EQ(n.notification.title, "\xF0\x9F\x98\xA2 We Miss You!");
      EXPECT_EQ(n.notification.text, "Come back and continue the fun! \xF0\x9F\x8E\x89");
    }
  }
}

TEST_F(NotificationsTest, DeliveredRemindersLeaveTheStatusBarWhileTheGameRunsAndKeepRepeating) {
  // The game was opened from yesterday's reminder.
  LocalNotifications::SetOpenedFrom(engine::notifications::NotificationIntent{0, "schedule_channel_id", {}});
  HalvoraManager::remoteConfig.NotificationEnabled = true;
  // Due one minute after the pinned 10:00, so moving the clock by a minute delivers it.
  HalvoraManager::remoteConfig.NotificationData = "d,t,i,en_t,en_b\nmonday,10:01,1:0:0,Soon,now";
  NotificationsController::Initialize();
  EXPECT_TRUE(LocalNotifications::StatusBar().empty());
  // The schedule has to be made while the clock still reads 10:00, before the clock moves on.
  Frames(3);
  NowIs(Local(2024, 6, 3, 10, 1));
  Frames(1);
  // The log proves that the reminder was delivered. Without it, an empty status bar could also
  // mean that nothing had fired.
  EXPECT_EQ(LocalNotifications::DeliveryLog().size(), 1u);
  EXPECT_TRUE(LocalNotifications::StatusBar().empty());
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
  // Clearing the status bar must not cancel the repeat: 10:01 plus one day is June 4 10:01.
  EXPECT_EQ(LocalNotifications::Scheduled()[0].nextFireTime, Local(2024, 6, 4, 10, 1));
}

}  // namespace
