// Frames in which the ad networks have nothing due allocate nothing, also while work is
// scheduled (a shown banner waiting for its refresh). Counted through the sanitizer's malloc
// hooks, which see every heap allocation of the test build.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "platform/engine/World.h"
#include "platform/mediation/FakeNetwork.h"
#include "platform/mediation/Mediation.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's hook interface (GCC ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                        void (*free_hook)(const volatile void*));
#endif

using engine::mediation::BannerPosition;
using engine::mediation::FakeNetwork;
using engine::mediation::Mediation;

namespace {

std::atomic<long> allocations{0};

bool CountAllocations() {
#if defined(__SANITIZE_ADDRESS__)
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(
                                    [](const volatile void*, size_t) { allocations.fetch_add(1); },
                                    [](const volatile void*) {}) != 0;
  return installed;
#else
  return false;
#endif
}

TEST(FakeNetworkAllocations, FramesWithNothingDueAllocateNothing) {
  if (!CountAllocations()) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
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
  const long before = allocations.load();
  world.RunFrames(600);
  EXPECT_EQ(allocations.load() - before, 0) << "heap allocations in 600 frames with nothing due";
  EXPECT_EQ(FakeNetwork::Banner("banner")->loads, 1);

  // The refresh still happens when it is due.
  world.RunSeconds(30.0);
  EXPECT_EQ(FakeNetwork::Banner("banner")->loads, 2);
}

}  // namespace
