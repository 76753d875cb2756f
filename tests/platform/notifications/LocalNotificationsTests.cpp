// The device's notification service stand-in: delivery by the wall clock, repeats, the status
// bar, cancelling, and permissions.
#include "platform/notifications/LocalNotifications.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/notifications/Permission.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;
using namespace engine::notifications;

// Starts every test at 10:00 on the wall clock with one registered channel "ch" and an empty
// device. Ids of delivered notifications collect in heard, in order of delivery.
class LocalNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    // Needed for each test, because the device's state outlives a world reset and would carry over
    // from the test before.
    LocalNotifications::Reset();
    // With no offset, local time and UTC have the same ticks, so the local times used here can be
    // set directly as the UTC clock.
    WallClock::SetLocalOffset(0);
    WallClock::SetUtcNow(start.Ticks());
    LocalNotifications::RegisterNotificationChannel({"ch", "Channel", "Test channel", 3});
    received = LocalNotifications::OnNotificationReceived.Subscribe(
        [this](const NotificationIntent& n) { heard.push_back(n.id); });
  }
  // The clock is global, so the fixed time must not reach other tests.
  void TearDown() override { WallClock::Reset(); }

  // An interval of zero makes a one-off; a positive one repeats.
  static DeviceNotification At(DateTime when, TimeSpan every = TimeSpan::Zero) {
    return DeviceNotification{"Title", "Text", when, every};
  }
  /// Moves the wall clock to `when` and runs one frame.
  void FrameAt(DateTime when) {
    // The clock must move before the step, because delivery compares due times with the wall clock
    // and not with the 1/60 s the frame advances.
    WallClock::SetUtcNow(when.Ticks());
    world.Step();
  }

  const DateTime start{2024, 6, 3, 10, 0, 0, engine::DateTimeKind::Local};
  engine::TestWorld world{1.0 / 60.0};
  std::vector<int> heard;
  engine::Subscription received;
};

TEST_F(LocalNotificationsTest, DueNotificationsAreDeliveredByTheWallClockAndRepeatOnTheirGrid) {
  // Id 7 is due at 10:10 and then daily, id 8 once at 10:20.
  LocalNotifications::SendNotificationWithExplicitID(At(start.AddMinutes(10), TimeSpan::FromDays(1)), "ch", 7);
  LocalNotifications::SendNotificationWithExplicitID(At(start.AddMinutes(20)), "ch", 8);
  FrameAt(start.AddMinutes(9));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(7), NotificationStatus::Scheduled);

  FrameAt(start.AddMinutes(10));
  EXPECT_EQ(heard, std::vector<int>{7});
  // Delivered takes precedence over Scheduled: id 7 is in the status bar and also waiting for its
  // next day.
  EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(7), NotificationStatus::Delivered);
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
  EXPECT_EQ(LocalNotifications::Scheduled()[0].nextFireTime, start.AddMinutes(10).AddDays(1));

  // A one-off leaves the schedule once delivered.
  FrameAt(start.AddMinutes(30));
  EXPECT_EQ(heard, (std::vector<int>{7, 8}));
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);

  // A clock that jumps three days delivers the repeating one once and moves it past now.
  FrameAt(start.AddDays(3).AddMinutes(11));
  // By 10:11 on 6 June the repeats of 4, 5 and 6 June are all due, yet only one is delivered. The
  // next time stays on the 10:10 grid, on 7 June, rather than a day after the late delivery.
  EXPECT_EQ(heard, (std::vector<int>{7, 8, 7}));
  EXPECT_EQ(LocalNotifications::Scheduled()[0].nextFireTime, start.AddMinutes(10).AddDays(4));
  // The log keeps all three deliveries, while the second one of id 7 replaces its earlier entry in
  // the status bar.
  EXPECT_EQ(LocalNotifications::DeliveryLog().size(), 3u);
  EXPECT_EQ(LocalNotifications::StatusBar().size(), 2u);  // one entry per id
}

TEST_F(LocalNotificationsTest, CancellingTheScheduleKeepsTheStatusBarAndTheDeviceKeepsBothAcrossARestart) {
  // Due at 10:01, so the frame at 10:02 delivers it. Id 2, due at 10:05, is still waiting at the
  // reset.
  LocalNotifications::SendNotificationWithExplicitID(At(start.AddMinutes(1), TimeSpan::FromHours(1)), "ch", 1);
  LocalNotifications::SendNotificationWithExplicitID(At(start.AddMinutes(5)), "ch", 2);
  FrameAt(start.AddMinutes(2));
  engine::World::Reset();  // the game restarts; the device does not
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u);
  LocalNotifications::CancelAllScheduledNotifications();
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  // Id 1 is still in the status bar. Id 2 was never delivered, so with its schedule gone nothing
  // is known of it.
  EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(1), NotificationStatus::Delivered);
  EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(2), NotificationStatus::Unknown);
  EXPECT_EQ(LocalNotifications::CancelAllCount(), 1);

  // Taking one off the status bar keeps its repeats; cancelling it removes both.
  LocalNotifications::SendNotificationWithExplicitID(At(start.AddMinutes(3), TimeSpan::FromHours(1)), "ch", 1);
  LocalNotifications::CancelDisplayedNotification(1);
  // With the status bar entry gone, the schedule that was underneath decides the status.
  EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(1), NotificationStatus::Scheduled);
  LocalNotifications::CancelNotification(1);
  EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(1), NotificationStatus::Unknown);
}

TEST_F(LocalNotificationsTest, RefusesUnknownChannelsAndNegativeIntervalsAndReplacesBySameId) {
  LocalNotifications::SendNotificationWithExplicitID(At(start), "nope", 1);
  LocalNotifications::SendNotificationWithExplicitID(At(start, TimeSpan::FromHours(-1)), "ch", 2);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  // One error for each refused call: the first names a channel that was not registered, the second
  // has a negative interval.
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 2u);

  LocalNotifications::SendNotificationWithExplicitID(At(start.AddHours(1)), "ch", 3);
  DeviceNotification later = At(start.AddHours(2));
  later.title = "Later";
  // The same id replaces the waiting notification, so one entry remains, with the new title.
  LocalNotifications::SendNotificationWithExplicitID(later, "ch", 3);
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
  EXPECT_EQ(LocalNotifications::Scheduled()[0].notification.title, "Later");

  // Registering a known channel id again updates that channel instead of adding a second.
  LocalNotifications::RegisterNotificationChannel({"ch", "Renamed", "", 4});
  ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
  EXPECT_EQ(LocalNotifications::Channels()[0].name, "Renamed");
}

TEST_F(LocalNotificationsTest, TheNotificationTheGameWasOpenedFromIsInTheStatusBar) {
  EXPECT_FALSE(LocalNotifications::GetLastNotificationIntent().has_value());
  // Sets the intent and also counts as delivered, although the notification was never scheduled
  // here.
  LocalNotifications::SetOpenedFrom(NotificationIntent{4, "ch", At(start)});
  ASSERT_TRUE(LocalNotifications::GetLastNotificationIntent().has_value());
  EXPECT_EQ(LocalNotifications::GetLastNotificationIntent()->id, 4);
  EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(4), NotificationStatus::Delivered);
}

TEST(Permission, RequestsAreRecordedAndAnsweredAsScripted) {
  Permission::Reset();
  const char* post = "android.permission.POST_NOTIFICATIONS";
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission(post));
  // The scripted answer has three states: empty for no answer yet, false for refused, true for
  // granted. The first two both leave the permission missing.
  Permission::answer = std::nullopt;  // the player has not answered yet
  Permission::RequestUserPermission(post);
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission(post));
  Permission::answer = false;
  Permission::RequestUserPermission(post);
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission(post));
  Permission::answer = true;
  // Asking again after a refusal can still succeed, and all three requests are recorded whatever
  // the answer was.
  Permission::RequestUserPermission(post);
  EXPECT_TRUE(Permission::HasUserAuthorizedPermission(post));
  EXPECT_EQ(Permission::Requests().size(), 3u);
}

}  // namespace
