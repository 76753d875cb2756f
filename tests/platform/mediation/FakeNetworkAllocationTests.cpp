// Frames in which the ad networks have nothing due allocate nothing, also while work is
// scheduled (a shown banner waiting for its refresh). Counted through the sanitizer's malloc
// hooks, which see every heap allocation of the test build.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/World.h"
#include "platform/mediation/FakeNetwork.h"
#include "platform/mediation/Mediation.h"
#include "tests/support/HeapCount.h"

using engine::mediation::BannerPosition;
using engine::mediation::FakeNetwork;
using engine::mediation::Mediation;

namespace {

TEST(FakeNetworkAllocations, FramesWithNothingDueAllocateNothing) {
  if (!test_support::CountingHeap()) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  engine::TestWorld world;
  FakeNetwork::Reset();
  Mediation::SetSdkKey(std::string(86, 'k'));
  Mediation::InitializeSdk();
  world.RunSeconds(0.5);
  ASSERT_TRUE(Mediation::IsInitialized());
  Mediation::CreateBanner("banner", BannerPosition::BottomCenter);
  Mediation::ShowBanner("banner");
  world.RunSeconds(1.0);
  ASSERT_TRUE(FakeNetwork::Banner("banner")->loaded);

  // The refresh is due 30 s after the show; nothing else is scheduled before it.
  const long before = test_support::HeapAllocations();
  world.RunFrames(600);
  EXPECT_EQ(test_support::HeapAllocations() - before, 0) << "heap allocations in 600 frames with nothing due";
  EXPECT_EQ(FakeNetwork::Banner("banner")->loads, 1);

  // The refresh still happens when it is due.
  world.RunSeconds(30.0);
  EXPECT_EQ(FakeNetwork::Banner("banner")->loads, 2);
}

}  // namespace
