/*
 * Exercises the fake attribution backend through the public Attribution calls, with
 * FakeAttribution used to set the delays and to read back what was recorded. Each test owns a
 * TestWorld, and simulated time moves only through RunSeconds, so the delayed answers arrive at
 * exact moments. Start opens the way for reports, and World::Reset undoes it.
 */
#include "platform/attribution/FakeAttribution.h"

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

using engine::attribution::AdRevenue;
using engine::attribution::Attribution;
using engine::attribution::AttributionConfig;
using engine::attribution::AttributionEvent;
using engine::attribution::Environment;
using engine::attribution::FakeAttribution;

namespace {

AttributionConfig Config(std::string token = "attr-app") {
  AttributionConfig c;
  c.appToken = std::move(token);
  c.environment = Environment::Production;
  c.needsCost = true;
  c.externalDeviceId = "dev-1";
  c.sendInBackground = true;
  return c;
}

}  // namespace

TEST(FakeAttributionTests, DeviceIdAndAttributionArriveAfterTheirDelaysFromTheStart) {
  engine::TestWorld world(0.1);
  FakeAttribution::settings.adidDelay = 1.5f;
  FakeAttribution::settings.attributionDelay = 4.0f;
  EXPECT_EQ(Attribution::GetAdid(), "");  // not started
  world.RunSeconds(2);
  Attribution::Start(Config());
  ASSERT_TRUE(Attribution::IsStarted());
  EXPECT_EQ(FakeAttribution::Config()->externalDeviceId, "dev-1");
  EXPECT_EQ(FakeAttribution::Config()->environment, Environment::Production);

  // The delays count from Start, not from the world's beginning: 1.4 s is still too early for a
  // 1.5 s delay, although 3.4 s have passed in the world. The attribution follows the same way,
  // absent at 3.9 s after the start and present at 4.0 s.
  world.RunSeconds(1.4);
  EXPECT_EQ(Attribution::GetAdid(), "");
  world.RunSeconds(0.1);
  EXPECT_EQ(Attribution::GetAdid(), "desktop-adid-0001");
  world.RunSeconds(2.4);
  EXPECT_FALSE(Attribution::GetAttribution().has_value());
  world.RunSeconds(0.1);
  ASSERT_TRUE(Attribution::GetAttribution().has_value());
  EXPECT_EQ(Attribution::GetAttribution()->network, "Organic");
  // Queries are counted whether or not they had an answer. The three attribution reads are the
  // has_value checks and the network read above; the adid count includes the read made before
  // Start.
  EXPECT_EQ(FakeAttribution::AttributionQueries().size(), 3u);
  EXPECT_EQ(FakeAttribution::AdidQueries().size(), 3u);
}

TEST(FakeAttributionTests, AnAttributionThatNeverComesStaysNone) {
  engine::TestWorld world(1.0);
  FakeAttribution::settings.attributionDelay.reset();
  Attribution::Start(Config());
  world.RunSeconds(1000);
  EXPECT_FALSE(Attribution::GetAttribution().has_value());
}

TEST(FakeAttributionTests, ReportsAreRecordedOnlyOnceStartedAndTheStartHappensOnce) {
  engine::TestWorld world(0.1);
  Attribution::TrackEvent(AttributionEvent{"early", {}, std::nullopt, "", ""});
  Attribution::TrackAdRevenue(AdRevenue{Attribution::AdRevenueSourceMediation, 0.01, "USD", "n", "p"});
  EXPECT_TRUE(FakeAttribution::Events().empty());
  EXPECT_TRUE(FakeAttribution::AdRevenues().empty());

  // A refused start leaves the state not started, so the later call with a token can still
  // succeed.
  Attribution::Start(Config(""));
  EXPECT_FALSE(Attribution::IsStarted());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "No app token"));

  Attribution::AddGlobalCallbackParameter("app_version", "1.0.0");
  Attribution::Start(Config());
  // The second Start is ignored and the first configuration stays in force.
  Attribution::Start(Config("other"));
  EXPECT_EQ(FakeAttribution::Config()->appToken, "attr-app");
  Attribution::TrackEvent(AttributionEvent{"tok1", {{"level", "5"}}, 4.99, "USD", "GPA.1"});
  Attribution::TrackAdRevenue(AdRevenue{Attribution::AdRevenueSourceMediation, 0.01, "USD", "net", "rew_revive"});
  // Only the event sent after Start is here: the "early" one was dropped, not queued for later.
  ASSERT_EQ(FakeAttribution::Events().size(), 1u);
  EXPECT_EQ(FakeAttribution::Events()[0].partnerParameters.at(0).second, "5");
  EXPECT_EQ(*FakeAttribution::Events()[0].revenue, 4.99);
  ASSERT_EQ(FakeAttribution::AdRevenues().size(), 1u);
  EXPECT_EQ(FakeAttribution::AdRevenues()[0].placement, "rew_revive");
  EXPECT_EQ(FakeAttribution::CallbackParameters().at(0).first, "app_version");

  engine::World::Reset();
  EXPECT_FALSE(Attribution::IsStarted());
  EXPECT_TRUE(FakeAttribution::Events().empty());
}
