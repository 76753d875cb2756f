/*
 * Tests the random, collection and vector helpers, mostly with scripted draws so that exact
 * results can be expected. Values queued through the engine's Random are handed out in call order,
 * which makes the number and order of draws inside a helper part of what is tested. Where a script
 * would prove too little, a seeded run checks bounds or repetition instead. The last two tests
 * need no random numbers and stand outside the fixture.
 */
#include "core/extensions/RandomExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/VectorExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace {

using engine::Debug;
using engine::LogType;
using engine::Random;

class RandomExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    // Scripted values left unused by one test would otherwise feed the first draws of the next.
    Random::ClearScripts();
  }
};

TEST_F(RandomExtensionsTest, PicksFromListsRangesAndSequences) {
  const std::vector<std::string> list = {"a", "b", "c"};
  // Each pick takes one scripted value as its index: 2 gives "c", then 0 gives "a".
  Random::ScriptInts({2, 0});
  EXPECT_EQ(Extensions::GetRandom(list), "c");
  EXPECT_EQ(Extensions::GetRandom(list), "a");
  // An empty list yields a default value, while the index helpers below report it as -1.
  EXPECT_EQ(Extensions::GetRandom(std::vector<int>{}), 0);
  EXPECT_EQ(Extensions::GetRandom(std::vector<int>{9}), 9);
  Random::ScriptInts({1});
  // A set has no indexing, so the draw counts along its sorted order: position 1 is 5.
  EXPECT_EQ(Extensions::GetRandom(std::set<int>{4, 5, 6}), 5);
  EXPECT_EQ(Extensions::GetRandomIndex(std::vector<int>{}), -1);
  EXPECT_EQ(Extensions::GetRandomIndexWithout(std::vector<int>{}, 0), -1);
  Random::ScriptFloats({5});
  // A Vector2 serves as a range from x to y, and the upper end may itself be drawn.
  EXPECT_EQ(Extensions::GetRandom(engine::Vector2(2, 5)), 5);
  Random::InitState(3);
  for (int i = 0; i < 200; ++i) {
    const float f = Extensions::GetRandom(engine::Vector2(2, 5));
    EXPECT_TRUE(f >= 2 && f <= 5);
    const int index = Extensions::GetRandomIndex(list);
    EXPECT_TRUE(index >= 0 && index < 3);
  }
}

TEST_F(RandomExtensionsTest, RangeWithoutAnExclusion) {
  // Five values less the excluded one leave four to draw from. Draws below 2 are used as they are
  // and draws from 2 on move up by one, so 2 becomes 3 and 3 becomes 4; no redraw is needed.
  Random::ScriptInts({0, 1, 2, 3});
  std::vector<int> got;
  for (int i = 0; i < 4; ++i) got.push_back(Extensions::RandomRangeWithout(0, 5, 2));
  EXPECT_EQ(got, (std::vector<int>{0, 1, 3, 4}));
  // The excluded 9 lies outside the range, so the draw covers all five values and is not shifted.
  Random::ScriptInts({4});
  EXPECT_EQ(Extensions::RandomRangeWithout(0, 5, 9), 4);
  Random::ScriptInts({0, 1});  // draws from [0, 2), shifted past the excluded 1
  EXPECT_EQ(Extensions::GetRandomIndexWithout(std::vector<int>{7, 8, 9}, 1), 0);
  EXPECT_EQ(Extensions::GetRandomIndexWithout(std::vector<int>{7, 8, 9}, 1), 2);
  // A range holding only the excluded value cannot satisfy the ask.
  EXPECT_EQ(Extensions::RandomRangeWithout(3, 4, 3), 3);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "RandomRangeWithout"));
}

TEST_F(RandomExtensionsTest, SignsBoolsAndColours) {
  // One float is used per call, in the order of the six calls below. The result is positive only
  // when the draw is strictly below the chance: 0.3 against 0.5 gives 1, but 0.3 against 0.3 gives
  // -1. That is also why a chance of 1 fails on a draw of exactly 1.
  Random::ScriptFloats({0.0f, 0.99f, 1.0f, 0.0f, 0.3f, 0.3f});
  EXPECT_FALSE(Extensions::RandomBool(0));
  EXPECT_TRUE(Extensions::RandomBool(1));
  EXPECT_FALSE(Extensions::RandomBool(1));  // a draw of exactly 1
  EXPECT_EQ(Extensions::RandomSign(-3), -1);
  EXPECT_EQ(Extensions::RandomSign(0.5f), 1);
  EXPECT_EQ(Extensions::RandomSign(0.3f), -1);
  // Red, green and blue are drawn in that order; alpha takes no draw and stays 1.
  Random::ScriptFloats({0.1f, 0.2f, 0.3f});
  const engine::Color c = Extensions::RandomColor();
  EXPECT_EQ(c.r, 0.1f);
  EXPECT_EQ(c.g, 0.2f);
  EXPECT_EQ(c.b, 0.3f);
  EXPECT_EQ(c.a, 1.0f);
}

TEST_F(RandomExtensionsTest, RemoveRandom) {
  std::vector<int> items = {1, 2, 3};
  Random::ScriptInts({1});
  EXPECT_EQ(Extensions::RemoveRandom(items), 2);
  EXPECT_EQ(items, (std::vector<int>{1, 3}));
  std::vector<int> none;
  // Unlike GetRandom, removing from an empty list throws instead of returning a default.
  EXPECT_THROW(Extensions::RemoveRandom(none), std::logic_error);
}

TEST_F(RandomExtensionsTest, NotRepeatedPicks) {
  std::vector<int> pool = {1, 2, 3, 4, 5};
  std::vector<int> held;
  Random::InitState(11);
  std::vector<int> picks;
  // A picked item moves from the pool to the held list, and the oldest held one returns once more
  // than three were waiting before the pick. Four picks therefore leave one item in the pool; the
  // fifth must take it and brings back the first, which is then the only choice for the sixth.
  // This holds for any seed.
  for (int i = 0; i < 6; ++i) picks.push_back(Extensions::GetNotRepeatItem(pool, held, 3));
  EXPECT_EQ(std::set<int>(picks.begin(), picks.begin() + 5).size(), 5u);
  EXPECT_EQ(picks[5], picks[0]);

  // Scripted: with nonRepeatCount 0 the same element never comes twice in a row.
  std::vector<int> two = {7, 8};
  std::vector<int> recent;
  Random::ScriptInts({0, 0, 0});
  EXPECT_EQ(Extensions::GetNotRepeatItem(two, recent, 0), 7);  // pool [8]
  EXPECT_EQ(Extensions::GetNotRepeatItem(two, recent, 0), 8);  // 7 comes back after the pick
  EXPECT_EQ(Extensions::GetNotRepeatItem(two, recent, 0), 7);

  std::vector<int> empty;
  std::vector<int> one = {4};
  // An empty pool falls back on the held items, so this is not an error.
  EXPECT_EQ(Extensions::GetNotRepeatItem(empty, one, 3), 4);

  std::vector<int> a, b;
  EXPECT_EQ(Extensions::GetNotRepeatItem(a, b, 1), 0);
  EXPECT_TRUE(a.empty() && b.empty());
  // Comparing the full list also shows that none of the earlier calls logged an error.
  EXPECT_EQ(Debug::Texts(LogType::Error),
            std::vector<std::string>{"It's impossible to get a random element from empty list."});
}

TEST_F(RandomExtensionsTest, ShuffleUsesItsOwnGenerator) {
  std::vector<int> first(20), second(20);
  for (int i = 0; i < 20; ++i) first[i] = second[i] = i;
  // One seed for each of the two shuffles; equal seeds must produce the same order.
  Random::ScriptGeneratorSeeds({42, 42});
  Extensions::Shuffle(first);
  Extensions::Shuffle(second);
  EXPECT_EQ(first, second);
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
  // Sorting proved that no element was lost or doubled; this rules out a shuffle that does
  // nothing.
  EXPECT_NE(first, sorted);
  std::vector<int> single = {1};
  Extensions::Shuffle(single);
  EXPECT_EQ(single, std::vector<int>{1});
}

TEST(CollectionExtensions, SetsListsAndPrinting) {
  std::set<int> set = {1, 2};
  EXPECT_FALSE(Extensions::AddRange(set, std::vector<int>{1, 2}));
  EXPECT_EQ(set, (std::set<int>{1, 2}));
  // The result is true only if every item was new. Here 2 was present, so the call returns false,
  // yet 3 is still added.
  EXPECT_FALSE(Extensions::AddRange(set, std::vector<int>{2, 3}));
  EXPECT_TRUE(Extensions::AddRange(set, std::vector<int>{4, 5}));
  EXPECT_EQ(set, (std::set<int>{1, 2, 3, 4, 5}));
  Extensions::RemoveAll(set, [](int v) { return v % 2 == 0; });
  EXPECT_EQ(set, (std::set<int>{1, 3, 5}));

  std::vector<int> array(3);
  Extensions::Populate(std::span<int>(array), 7);
  EXPECT_EQ(array, (std::vector<int>{7, 7, 7}));

  EXPECT_EQ(Extensions::Print(std::vector<int>{1, 2, 3}), "[ 1, 2, 3 ]");
  EXPECT_EQ(Extensions::Print(std::vector<int>{}), "[  ]");
  EXPECT_EQ(Extensions::Print(std::vector<float>{0.5f, 2}), "[ 0.5, 2 ]");

  int value = -1;
  const std::vector<int> list = {10, 20};
  EXPECT_TRUE(Extensions::TryGetValue(list, 0, value));
  EXPECT_EQ(value, 10);
  EXPECT_TRUE(Extensions::TryGetValue(list, 1, value));
  EXPECT_EQ(value, 20);
  EXPECT_FALSE(Extensions::TryGetValue(list, 2, value));
  // A miss overwrites the output with the default value, so the 20 from the previous call does not
  // linger.
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(Extensions::TryGetValue(list, -1, value));
}

TEST(VectorExtensions, ComponentWiseVariants) {
  using engine::Vector2;
  using engine::Vector3;
  EXPECT_EQ(Extensions::WithX(Vector2(1, 2), 5), Vector2(5, 2));
  EXPECT_EQ(Extensions::WithY(Vector2(1, 2), 5), Vector2(1, 5));
  EXPECT_EQ(Extensions::WithZ(Vector3(1, 2, 3), 5), Vector3(1, 2, 5));
  EXPECT_EQ(Extensions::WithAlpha(engine::Color::red, 0.5f).a, 0.5f);
  EXPECT_EQ(Extensions::Abs(Vector3(-1, 2, -3)), Vector3(1, 2, 3));
  // The vector is read as a closed range from x to y, so 5 is inside and 5.01 is not.
  EXPECT_TRUE(Extensions::Contains(Vector2(2, 5), 5));
  EXPECT_FALSE(Extensions::Contains(Vector2(2, 5), 5.01f));
  EXPECT_EQ(Extensions::Divide(Vector3(2, 6, 9), Vector3(2, 3, 3)), Vector3(1, 2, 3));
  EXPECT_EQ(Extensions::Multiply(Vector3(2, 6, 9), Vector3(2, 3, 3)), Vector3(4, 18, 27));
}

}  // namespace
