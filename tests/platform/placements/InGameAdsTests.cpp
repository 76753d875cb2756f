/*
 * Checks that an ad placement waits until a loader component has started the SDK, and that the end
 * of a test world stops it again. The SDK's state is static, so without that reset it would leak
 * from one test into the next.
 */
#include "platform/placements/InGameAds.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {

using placements::AdPlacement;
using placements::InGameAdLoader;
using placements::InGameAdSdk;

TEST(InGameAds, PlacementsShowAdsOnceTheLoaderHasStartedTheSdk) {
  engine::TestWorld world;
  auto* board = engine::GameObject::Create("Board")->AddComponent<AdPlacement>();
  world.RunFrames(3);
  EXPECT_FALSE(board->IsShowing());
  EXPECT_EQ(InGameAdSdk::ImpressionCount(), 0);

  engine::GameObject::Create("Loader")->AddComponent<InGameAdLoader>();
  // No frame has run since the loader was added, so the start must happen within AddComponent.
  EXPECT_TRUE(InGameAdSdk::IsStarted());
  world.RunFrames(3);
  EXPECT_TRUE(board->IsShowing());
  // Three frames but one ad: showing does not draw again each frame.
  EXPECT_EQ(board->shownCount, 1);

  // Each time it is enabled again it draws a new ad.
  board->gameObject()->SetActive(false);
  world.Step();
  board->gameObject()->SetActive(true);
  world.Step();
  EXPECT_EQ(board->shownCount, 2);
  EXPECT_EQ(InGameAdSdk::ImpressionCount(), 2);

  // A second loader does not restart the SDK.
  engine::GameObject::Create("Loader 2")->AddComponent<InGameAdLoader>();
  EXPECT_EQ(InGameAdSdk::StartCount(), 2);
  EXPECT_TRUE(InGameAdSdk::IsStarted());
}

TEST(InGameAds, AWorldResetStopsTheSdk) {
  {
    // The inner scope destroys the world before the checks below.
    engine::TestWorld world;
    engine::GameObject::Create("Loader")->AddComponent<InGameAdLoader>();
    EXPECT_TRUE(InGameAdSdk::IsStarted());
  }
  EXPECT_FALSE(InGameAdSdk::IsStarted());
  EXPECT_EQ(InGameAdSdk::StartCount(), 0);
}

}  // namespace
