// The library's kept blocks: a block given back serves the next request of its size class, large
// requests pass through to the heap, and tweens made and dropped again and again (a shake per
// hit, as the game plays them) still run, end in place and, once warm, allocate nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/BlockPool.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/HeapCount.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using tween::detail::BlockPool;

bool Exactly(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Exactly(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

TEST(TweenBlockPool, ABlockGivenBackServesTheNextRequestOfItsClass) {
  struct Case {
    std::size_t first, second;  // two sizes of one class
  };
  for (const Case& c : {Case{1, 32}, Case{33, 64}, Case{100, 128}, Case{700, 1000}, Case{4000, 4096}}) {
    SCOPED_TRACE(c.first);
    void* a = BlockPool::Allocate(c.first);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % alignof(std::max_align_t), 0u);
    const std::size_t kept = BlockPool::KeptBlocks();
    BlockPool::Release(a, c.first);
    EXPECT_EQ(BlockPool::KeptBlocks(), kept + 1);
    void* b = BlockPool::Allocate(c.second);
    EXPECT_EQ(b, a);  // the same block, for any size of its class
    EXPECT_EQ(BlockPool::KeptBlocks(), kept);
    BlockPool::Release(b, c.second);
  }
  // Beyond the largest class: straight to the heap and back, nothing kept.
  const std::size_t kept = BlockPool::KeptBlocks();
  void* big = BlockPool::Allocate(5000);
  static_cast<char*>(big)[4999] = 1;  // the whole request is there
  BlockPool::Release(big, 5000);
  EXPECT_EQ(BlockPool::KeptBlocks(), kept);
  BlockPool::Release(nullptr, 64);  // nothing to give back
  EXPECT_EQ(BlockPool::KeptBlocks(), kept);
}

TEST(TweenBlockPool, GivingBlocksBackAllocatesNothing) {
  if (!test_support::CountingHeap()) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  // Many blocks live at once and then all end in one frame (a crowd of tweens completing): the
  // kept lists already have room for them, so giving them back takes nothing from the heap.
  for (std::size_t bytes : {std::size_t{48}, std::size_t{2048}}) {
    SCOPED_TRACE(bytes);
    std::vector<void*> blocks;
    blocks.reserve(300);
    for (int i = 0; i < 300; ++i) blocks.push_back(BlockPool::Allocate(bytes));
    const std::size_t kept = BlockPool::KeptBlocks();
    const long before = test_support::HeapAllocations();
    for (void* b : blocks) BlockPool::Release(b, bytes);
    EXPECT_EQ(test_support::HeapAllocations() - before, 0);
    EXPECT_EQ(BlockPool::KeptBlocks(), kept + blocks.size());
    // And they serve the next requests of their class.
    for (void*& b : blocks) b = BlockPool::Allocate(bytes);
    EXPECT_EQ(test_support::HeapAllocations() - before, 0);
    for (void* b : blocks) BlockPool::Release(b, bytes);
  }
}

TEST(TweenBlockPool, PrewarmedBlocksServeTheFirstBusyMomentWithoutTheHeap) {
  if (!test_support::CountingHeap()) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  // Blocks made ahead for every class up to 1024 bytes: that many live at once take nothing from
  // the heap, in the smallest and the largest class prewarmed; a class above is not prewarmed.
  BlockPool::Prewarm(400, 1024);
  for (std::size_t bytes : {std::size_t{20}, std::size_t{1000}}) {
    SCOPED_TRACE(bytes);
    std::vector<void*> blocks;
    blocks.reserve(400);
    const long before = test_support::HeapAllocations();
    for (int i = 0; i < 400; ++i) blocks.push_back(BlockPool::Allocate(bytes));
    EXPECT_EQ(test_support::HeapAllocations() - before, 0);
    for (void* b : blocks) static_cast<char*>(b)[bytes - 1] = 1;  // usable (and unpoisoned) whole
    for (void* b : blocks) BlockPool::Release(b, bytes);
    EXPECT_EQ(test_support::HeapAllocations() - before, 0);
  }
  const std::size_t kept = BlockPool::KeptBlocks();
  BlockPool::Prewarm(400, 1024);  // already there: nothing more is made
  EXPECT_EQ(BlockPool::KeptBlocks(), kept);
}

TEST(TweenBlockPool, EndingMoreTweensThanEverBeforeAllocatesNothing) {
  if (!test_support::CountingHeap()) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  // A crowd larger than any before (new slots in the manager) all killed at once: their slots go
  // back to a free list that already has room for them.
  engine::TestWorld world{1.0 / 60.0};
  Transform* t = GameObject::Create("Crowd")->transform();
  std::vector<tween::Tweener<float>> crowd;
  crowd.reserve(600);
  for (int i = 0; i < 600; ++i) crowd.push_back(tween::DOLocalMoveX(t, static_cast<float>(i), 1.0f));
  world.Step();
  for (auto& tw : crowd) tw.Kill();
  const long before = test_support::HeapAllocations();
  world.Step();
  world.Step();
  EXPECT_EQ(test_support::HeapAllocations() - before, 0);
}

struct HitShakes : ::testing::Test {
  engine::TestWorld world{1.0 / 64.0};
  std::vector<Transform*> parts;
  tween::Sequence shake;
  int completed = 0;

  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      Transform* t = GameObject::Create("Part" + std::to_string(i))->transform();
      Transform* gfx = GameObject::Create("Gfx", t)->transform();
      for (Transform* x : {t, gfx}) {
        x->localPosition = Vector3(static_cast<float>(i), 1, 2);
        x->localRotation = Quaternion::Euler(0, 30.0f * static_cast<float>(i), 0);
        x->localScale = Vector3(1.5f, 1.5f, 1.5f);
        parts.push_back(x);
      }
    }
  }
  /// A hit as the game shakes a unit: the running shake is completed, and a new sequence joins,
  /// per part, a sequence of punches of scale, rotation and position, and a shake of its gfx.
  void Hit() {
    if (shake.IsActive()) shake.Kill(true);
    shake = tween::Sequence::Create();
    for (size_t i = 0; i < parts.size(); i += 2) {
      Transform* t = parts[i];
      auto part = tween::Sequence::Create();
      part.Join(tween::DOPunchScale(t, Vector3(0.2f, 0.2f, 0.2f), 0.25f, 10, 1.0f));
      part.Join(tween::DOPunchRotation(t, Vector3(0, 0, 15), 0.25f, 10, 1.0f).SetDelay(0.05f));
      part.Join(tween::DOPunchPosition(t, Vector3(0, 0.3f, 0), 0.25f, 10, 1.0f));
      shake.Join(part);
      shake.Join(tween::DOShakePosition(parts[i + 1], 0.25f, Vector3(0.1f, 0.1f, 0.1f), 20, 90.0f, true));
    }
    shake.OnComplete([this] { ++completed; });
    shake.SetTarget(parts.front());
  }
};

TEST_F(HitShakes, RunEndInPlaceAndAllocateNothingOnceWarm) {
  const bool counting = test_support::CountingHeap();
  std::vector<Vector3> positions, scales;
  std::vector<Quaternion> rotations;
  for (Transform* t : parts) {
    positions.push_back(t->localPosition);
    scales.push_back(t->localScale);
    rotations.push_back(t->localRotation);
  }
  auto atRest = [&] {
    for (size_t i = 0; i < parts.size(); ++i)
      if (!Exactly(parts[i]->localPosition, positions[i]) || !Exactly(parts[i]->localScale, scales[i]) ||
          !Exactly(parts[i]->localRotation, rotations[i]))
        return false;
    return true;
  };

  // A shake left to run: it moves the parts and puts them back.
  Hit();
  bool moved = false;
  for (int i = 0; i < 24 && shake.IsActive(); ++i) {
    world.Step();
    moved |= !atRest();
  }
  EXPECT_TRUE(moved);
  EXPECT_FALSE(shake.IsActive());
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(atRest());

  // Hits faster than a shake lasts: each one completes the last (the parts back at rest first).
  // The first rounds warm the kept blocks and the library's lists; later rounds allocate nothing.
  long allocated = 0;
  for (int round = 0; round < 8; ++round) {
    const long before = test_support::HeapAllocations();
    for (int hit = 0; hit < 4; ++hit) {
      Hit();
      world.Step();
      world.Step();
    }
    for (int i = 0; i < 24; ++i) world.Step();  // the last one runs out
    if (round >= 4) allocated += test_support::HeapAllocations() - before;
    EXPECT_FALSE(shake.IsActive());
    EXPECT_TRUE(atRest()) << "round " << round;
  }
  EXPECT_EQ(completed, 1 + 8 * 4);
  EXPECT_EQ(tween::Manager::ActiveCount(), 0u);
  if (!counting) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  EXPECT_EQ(allocated, 0) << "heap allocations by shakes made in four rounds of hits";
}

}  // namespace
