// The shape effects of a chain: the tail's narrowing, the running waves and the tilt.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "gameplay/chains/effects/ChainTailEffect.h"
#include "gameplay/chains/effects/ChainTiltEffect.h"
#include "gameplay/chains/effects/ChainWaveEffect.h"
#include "gameplay/chains/effects/Fmod360.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/support/HeapCount.h"

namespace {

using engine::GameObject;

struct ChainEffects : ::testing::Test {
  engine::TestWorld world;
  std::vector<engine::Transform*> Parts(int n) {
    std::vector<engine::Transform*> out;
    for (int i = 0; i < n; ++i) {
      auto* t = GameObject::Create("Part" + std::to_string(i))->transform();
      t->SetPosition({0, 0, static_cast<float>(-i)});
      out.push_back(t);
    }
    return out;
  }
};

TEST_F(ChainEffects, TheTailNarrowsTheCrossSectionAndKeepsTheEndsAndTheLength) {
  struct Case {
    int parts, tailPartsCount;
    std::vector<std::pair<int, float>> positions;  // part -> curve position, -1: keeps its scale
  };
  const Case cases[] = {
      {12, 10, {{0, -1}, {1, 0.0f}, {10, 1.0f}, {11, -1}}},
      {5, 10, {{0, 0.0f}, {3, 1.0f}, {4, -1}}},
      {2, 10, {{0, -1}, {1, -1}}},
  };
  for (const Case& c : cases) {
    auto* tail = GameObject::Create("Tail")->AddComponent<ChainTailEffect>();
    tail->tailPartsCount = c.tailPartsCount;
    for (auto [i, t] : c.positions) EXPECT_FLOAT_EQ(tail->TailPositionOf(i, c.parts), t) << c.parts << " parts, part " << i;
  }
  auto* tail = GameObject::Create("Tail")->AddComponent<ChainTailEffect>();
  auto parts = Parts(12);
  for (auto* p : parts) p->localScale = {1, 1, 2};
  for (auto* p : parts) tail->AddPart(p);
  world.RunSeconds(5.0);
  EXPECT_NEAR(parts[10]->localScale.x, 0.4f, 0.02f);  // the curve falls from 1 to 0 along the tail
  EXPECT_NEAR(parts[1]->localScale.x, 1.0f, 0.02f);
  EXPECT_FLOAT_EQ(parts[10]->localScale.z, 2.0f);
  EXPECT_FLOAT_EQ(parts[11]->localScale.x, 1.0f);
  const size_t targets = tail->TargetScales().size();
  tail->RemovePart(GameObject::Create("Stranger")->transform());
  EXPECT_EQ(tail->TargetScales().size(), targets);
  tail->RemovePart(parts[5]);
  EXPECT_EQ(tail->TargetScales().size(), targets - 1);
}

TEST_F(ChainEffects, WavesWrapAtTheTailAndFadeAtBothEnds) {
  auto* wave = GameObject::Create("Wave")->AddComponent<ChainWaveEffect>();
  EXPECT_EQ(wave->WaveProgresses(), (std::vector<float>{0.0f, 0.5f}));
  wave->WaveProgresses() = {0.99f};
  wave->waveSpeed = 1.0f;
  world.Step(0.05);
  wave->UpdateWaveProgresses();
  EXPECT_NEAR(wave->WaveProgresses()[0], 0.04f, 1e-5f);
  EXPECT_FLOAT_EQ(wave->ScaleAt(0, 1), 1.0f);  // one part: both fades are 0
  wave->WaveProgresses() = {0.5f};
  EXPECT_GT(wave->ScaleAt(10, 20), 1.0f);
  EXPECT_FLOAT_EQ(wave->ScaleAt(0, 20), 1.0f);
  EXPECT_FLOAT_EQ(wave->ScaleAt(19, 20), 1.0f);
}

TEST_F(ChainEffects, TiltLeavesTheHeadAndRollsTheLastPartBackTowardZero) {
  auto* tilt = GameObject::Create("Tilt")->AddComponent<ChainTiltEffect>();
  auto parts = Parts(3);
  parts[2]->SetPosition({1, 0, -2});  // a bend at part 1
  for (auto* p : parts) tilt->AddPart(p);
  parts[2]->SetLocalEulerAngles({0, 0, 10});
  tilt->Enable();
  world.RunSeconds(3.0);
  EXPECT_NEAR(parts[0]->localEulerAngles().x, 0.0f, 1e-4f);
  const float lastRoll = parts[2]->localEulerAngles().z;
  EXPECT_LT(std::min(lastRoll, 360.0f - lastRoll), 1.0f);
  tilt->Disable();
  const engine::Vector3 held = parts[1]->localEulerAngles();
  world.RunSeconds(1.0);
  EXPECT_EQ(parts[1]->localEulerAngles(), held) << "a disabled tilt leaves the parts as they are";
}

TEST_F(ChainEffects, ANewChainsEffectsTakeTheirRoomWhereTheyAreMadeAndPartsJoin) {
  // A chain made in play: its tail and tilt effects are made and get their parts in one frame;
  // the next frames (the tail's first easing, the tilt's first tilts) allocate nothing, and the
  // effects do what they do.
  const bool counting = test_support::CountingHeap();
  long allocated = 0;
  for (int chain = 0; chain < 4; ++chain) {
    SCOPED_TRACE(chain);
    auto parts = Parts(12);
    for (auto* p : parts) p->localScale = {1, 1, 2};
    parts[6]->SetPosition({1, 0, -6});  // a bend
    GameObject* holder = GameObject::Create("Chain");
    auto* tail = holder->AddComponent<ChainTailEffect>();
    auto* tilt = holder->AddComponent<ChainTiltEffect>();
    for (auto* p : parts) {
      tail->AddPart(p);
      tilt->AddPart(p);
    }
    tilt->Enable();
    const long before = test_support::HeapAllocations();
    for (int i = 0; i < 3; ++i) world.Step();
    if (chain >= 1) allocated += test_support::HeapAllocations() - before;  // the first warms the lists
    world.RunSeconds(5.0);
    EXPECT_NEAR(parts[10]->localScale.x, 0.4f, 0.02f);
    EXPECT_FLOAT_EQ(parts[10]->localScale.z, 2.0f);
    EXPECT_NE(parts[6]->localEulerAngles(), engine::Vector3::zero) << "the bend tilts its part";
    tilt->Disable();
  }
  if (!counting) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  EXPECT_EQ(allocated, 0) << "first frames of chains made in play";
}

// The tilt's angle wrap must give fmod's bits for every angle: every float from a little below
// one turn to a little beyond two (both signs: the short path and both ends of it), then values
// of every size and the special ones.
TEST(ChainAngles, Fmod360GivesTheBitsOfFmod) {
  auto same = [](float a) {
    const float want = std::fmod(a, 360.0f), got = chain_angles::Fmod360(a);
    return std::isnan(want) ? std::isnan(got) : std::bit_cast<std::uint32_t>(want) == std::bit_cast<std::uint32_t>(got);
  };
  long wrong = 0;
  for (float sign : {1.0f, -1.0f})
    for (float a = 350.0f; a <= 730.0f; a = std::nextafter(a, 1000.0f))
      if (!same(sign * a)) ++wrong;
  EXPECT_EQ(wrong, 0);
  const float inf = std::numeric_limits<float>::infinity();
  for (float a : {0.0f, -0.0f, 1e-40f, 359.99997f, 360.0f, -360.0f, 720.0f, -720.0f, 719.99994f, 1080.0f, -1e7f, 3.4e38f,
                  inf, -inf, std::numeric_limits<float>::quiet_NaN()})
    EXPECT_TRUE(same(a)) << a;
  EXPECT_TRUE(std::signbit(chain_angles::Fmod360(-360.0f)));
  EXPECT_FALSE(std::signbit(chain_angles::Fmod360(360.0f)));
}

}  // namespace
