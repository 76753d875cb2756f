/*
 * Drives the connection service with a replaced reachability probe and simulated time, and checks
 * which of its two static events fire and when. The fixture writes both events into one list, with
 * the whole second at which they came, so a single comparison covers kind, order and time. The
 * probe reads a fixture field at the moment it is called, so a test goes online or offline by
 * assigning that field.
 */
#include "core/services/InternetConnection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace {

using Infrastructure::Services::InternetConnection;
using Infrastructure::Services::NetworkReachability;
using Infrastructure::Services::NetworkStatus;

class InternetConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    // Static, so a value left by an earlier test would still be here.
    InternetConnection::isConnected = false;
    InternetConnection::internetReachability = [this] { return reachability; };
    subs += InternetConnection::OnConnected.Subscribe([this] { events.push_back("connected @" + Now()); });
    subs += InternetConnection::OnStatusChanged.Subscribe([this](NetworkStatus s) {
      events.push_back(std::string(s == NetworkStatus::Connected ? "status connected" : "status offline") + " @" + Now());
    });
  }
  // Adding 1e-6 before the cast keeps a sum of steps that lands just under a whole second, such as
  // 2.9999999, from being cut down to 2.
  static std::string Now() { return std::to_string(static_cast<int>(engine::Time::timeAsDouble() + 1e-6)); }

  std::unique_ptr<InternetConnection> connection = engine::DataAsset::Create<InternetConnection>("InternetConnection");
  engine::TestWorld world{0.5};
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  engine::SubscriptionSet subs;
  std::vector<std::string> events;
};

TEST_F(InternetConnectionTest, OnlineAtStartAnnouncesTwiceInTheCreationHook) {
  connection->OnServiceCreated();
  // OnStatusChanged fires both before and after OnConnected, inside the one creation call.
  EXPECT_EQ(events, (std::vector<std::string>{"status connected @0", "connected @0", "status connected @0"}));
  EXPECT_TRUE(InternetConnection::isConnected);
  world.RunSeconds(10);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(InternetConnectionTest, OfflineAtStartThenChangesAtTheNextPoll) {
  reachability = NetworkReachability::NotReachable;
  connection->OnServiceCreated();
  EXPECT_EQ(events, std::vector<std::string>{"status offline @0"});
  EXPECT_FALSE(InternetConnection::IsConnected());
  EXPECT_EQ(connection->GetNetworkStatus(), NetworkStatus::NoInternet);
  world.RunSeconds(1);
  reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_TRUE(InternetConnection::IsConnected());  // read fresh, not from the poll
  EXPECT_FALSE(InternetConnection::isConnected);
  world.RunSeconds(2.5);
  // The probe changed at 1 s but the events carry second 3, so they waited for the poll. The clock
  // now stands at 3.5 s, and the loss set next is reported at 6.
  EXPECT_EQ(events, (std::vector<std::string>{"status offline @0", "connected @3", "status connected @3"}));
  reachability = NetworkReachability::NotReachable;
  world.RunSeconds(3);
  EXPECT_EQ(events.back(), "status offline @6");
  connection->OnServiceDestroyed();
  reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  world.RunSeconds(10);
  EXPECT_EQ(events.back(), "status offline @6");  // the poll has stopped
}

}  // namespace
