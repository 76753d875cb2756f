// The offline-time tracker against a real "/info" server on 127.0.0.1 that goes away and comes
// back on the same port.
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "publisher_sdk/HalvoraOfflineManager.h"
#include "tests/publisher_sdk/AdsFixture.h"

using namespace sdktest;
using HalvoraSpace::HalvoraOfflineManager;

namespace {

/// Answers "/info" with the server clock while it runs; Stop() closes the port, Start() opens
/// the same port again.
class InfoServer {
 public:
  InfoServer() { Start(); }
  ~InfoServer() { Stop(); }

  // The first start takes any free port and remembers it. Later starts bind that same number,
  // because the client was given the address once and must find the server there again.
  void Start() {
    server = std::make_unique<httplib::Server>();
    // Each connection serves one request and is then closed, so no idle connection is left open
    // for Stop() to wait on.
    server->set_keep_alive_max_count(1);
    server->Get("/info", [this](const httplib::Request&, httplib::Response& res) {
      // The handler runs on a thread of the server while the test reads the counter, hence the
      // atomic.
      ++requests;
      res.set_content(R"({"ts_int":1717171717})", "application/json");
    });
    if (port == 0) {
      port = server->bind_to_any_port("127.0.0.1");
    } else {
      ASSERT_TRUE(server->bind_to_port("127.0.0.1", port));
    }
    thread = std::thread([this] { server->listen_after_bind(); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Listening begins on the other thread, so this waits until the server reports that it runs,
    // for at most five seconds.
    while (!server->is_running() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // May be called twice: a test can stop the server and the destructor then finds nothing to do.
  // The thread is joined before the server is destroyed, because it is still inside a call on that
  // object until then.
  void Stop() {
    if (!server) return;
    server->stop();
    thread.join();
    server.reset();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

  std::atomic<int> requests{0};
  int port = 0;

 private:
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
};

class OfflineTimeTests : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // The server member was built with the fixture, so its port is known here, before the SDK
    // starts and reads the address.
    HalvoraConfig::SetServerAddressOverride(info.Base());
    config["internals"]["offline_time_enabled"] = true;
  }
  // The settings file has to exist before the SDK starts, since the saved offline total is taken
  // from it at that moment.
  void Start(float savedOfflineTime = 0) {
    HalvoraSpace::HalvoraSavedSettings saved;
    saved.deviceId = "dev-1";
    saved.offlineTime = savedOfflineTime;
    ASSERT_TRUE(engine::Files::WriteAtomic(SettingsPath(), engine::Json::ToJson(saved)));
    StartAds();
    // A short frame keeps the simulated seconds fine enough for the tolerances used in the tests.
    world->dt = 0.05;
  }
  float SavedOfflineTime() const {
    const engine::JsonValue file = engine::Json::Parse(engine::Files::ReadText(SettingsPath()).value_or("{}")).value();
    return file["offlineTime"].get<float>();
  }
  InfoServer info;
};

}  // namespace

TEST_F(OfflineTimeTests, TimeWithoutTheServerIsAddedInTenSecondStepsAndReportedWhenItAnswers) {
  Start();
  world->RunSeconds(3);
  EXPECT_TRUE(HalvoraOfflineManager::IsTracking());
  EXPECT_GE(info.requests.load(), 2);  // about once a second
  EXPECT_EQ(Count("offline_time"), 0);

  info.Stop();
  world->RunSeconds(9);
  EXPECT_EQ(SavedOfflineTime(), 0);  // the span is open, below the step
  world->RunSeconds(4);
  // 13 s have passed without the server. The open span was added once, a little after it reached
  // ten seconds, and the rest is not in the file yet.
  EXPECT_NEAR(SavedOfflineTime(), 10.5, 0.6);
  world->RunSeconds(12);  // 25 s without the server: two steps
  // Read before the server returns, because the report sets the saved value back to zero.
  const float total = SavedOfflineTime();
  EXPECT_NEAR(total, 21, 1.3);
  EXPECT_EQ(Count("offline_time"), 0);

  info.Start();
  world->RunSeconds(3);
  ASSERT_EQ(Count("offline_time"), 1);
  const SentEvent sent = Named("offline_time").at(0);
  // The event carries whole seconds as text, rounded the same way as here: a total of 21.2 is sent
  // as "21".
  EXPECT_EQ(sent.body["context"], std::to_string(static_cast<int>(std::nearbyint(total))));
  EXPECT_EQ(sent.body["level"], 0);
  EXPECT_EQ(sent.body["stage"], 0);
  EXPECT_EQ(sent.body["batch_mode"], true);
  EXPECT_EQ(SavedOfflineTime(), 0);
  world->RunSeconds(5);
  // The total was cleared with the report, so further answers from the server send nothing more.
  EXPECT_EQ(Count("offline_time"), 1);
}

TEST_F(OfflineTimeTests, AShortGapCountsNothingAndTimeOnlineIsNeverCountedLater) {
  Start();
  world->RunSeconds(2);
  info.Stop();
  // Eight seconds stay below the ten-second step, so the gap is dropped when the server answers
  // again.
  world->RunSeconds(8);
  info.Start();
  world->RunSeconds(30);  // online again for a while
  EXPECT_EQ(SavedOfflineTime(), 0);
  EXPECT_EQ(Count("offline_time"), 0);

  info.Stop();
  world->RunSeconds(13);
  EXPECT_NEAR(SavedOfflineTime(), 10.5, 0.6);  // only this span, not the 30 s online before it
}

TEST_F(OfflineTimeTests, ASavedTotalIsReportedRoundedHalfToEven) {
  for (const auto& [saved, text] : std::vector<std::pair<float, std::string>>{{12.5f, "12"}, {13.5f, "14"}, {7.4f, "7"}}) {
    // Called again for each value, so that every round starts from a fresh fixture inside one
    // test.
    SetUp();
    Start(saved);
    world->RunSeconds(2);
    ASSERT_EQ(Count("offline_time"), 1) << saved;
    // A half goes to the even neighbour: 12.5 gives 12 and 13.5 gives 14, while 7.4 simply gives
    // 7.
    EXPECT_EQ(Named("offline_time").at(0).body["context"], text) << saved;
    EXPECT_EQ(SavedOfflineTime(), 0) << saved;
  }
}

TEST_F(OfflineTimeTests, TheSwitchDecidesAndDisablingTheManagerStopsTheTracker) {
  config["internals"]["offline_time_enabled"] = false;
  Start(5);
  world->RunSeconds(3);
  EXPECT_FALSE(HalvoraOfflineManager::IsTracking());
  EXPECT_EQ(info.requests.load(), 0);
  HalvoraManager::instance->SetEnabled(false);  // leaves the tracker alone
  EXPECT_FALSE(HalvoraOfflineManager::IsTracking());
  // With the switch off the saved five seconds are neither reported nor cleared.
  EXPECT_EQ(SavedOfflineTime(), 5);

  SetUp();
  Start();
  world->RunSeconds(2);
  ASSERT_TRUE(HalvoraOfflineManager::IsTracking());
  HalvoraManager::instance->SetEnabled(false);
  EXPECT_FALSE(HalvoraOfflineManager::IsTracking());
  // Gives a request that was already on its way time to arrive before the count is taken; from
  // then on the number must not move.
  world->RunSeconds(1.5);
  const int requests = info.requests.load();
  world->RunSeconds(5);
  EXPECT_EQ(info.requests.load(), requests);
}
