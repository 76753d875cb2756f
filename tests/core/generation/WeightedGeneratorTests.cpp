/*
 * Checks weighted drawing and the rules that change weights, using scripted rolls in place of
 * chance. A roll runs from 0 to 100, and each part owns a slice as wide as its share of the total
 * weight, smallest first. Rules work on a separate list of current weights, which is rebuilt from
 * the defaults at every rule change; several tests read that list before and after a change to
 * show when it happens. The remaining tests cover JSON content, copies and a seeded frequency
 * check.
 */
#include "core/generation/WeightedGeneratorBase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Random.h"

namespace {

using engine::Debug;
using engine::LogType;
using engine::Random;
using Part = WeightedGenerationPartBase<std::string>;
using RulePart = WeightedGenerationRulePartBase<std::string>;
using Rule = WeightedGeneratorRuleBase<std::string>;
using Type = GenerationRuleCalculateType;

class WeightedGeneratorTest : public ::testing::Test {
 protected:
  // Captured logs and scripted rolls are shared by the whole process, so leftovers of one test
  // would upset the error counts and draws of the next.
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    Random::ClearScripts();
  }
  static std::unique_ptr<String_WeightedGenerator> Make(std::vector<Part> parts) {
    auto g = engine::DataAsset::Create<String_WeightedGenerator>("rarity");
    g->default_DataToGeneration = std::move(parts);
    return g;
  }
  // Scripts a single roll for a single draw, so calls don't affect each other.
  static std::string Draw(String_WeightedGenerator& g, float r) {
    Random::ScriptFloats({r});
    return g.GetGeneratedValue();
  }
  // The map drops the list order and keeps one weight per value, which makes comparisons
  // independent of sorting.
  static std::map<std::string, float> Weights(String_WeightedGenerator& g) {
    std::map<std::string, float> w;
    for (auto& [value, weight] : g.GetGeneratedValues()) w[value] = weight;
    return w;
  }
};

TEST_F(WeightedGeneratorTest, DrawBoundsFollowSortedWeights) {
  auto g = Make({{"Common", 60}, {"Uncommon", 30}, {"Rare", 10}});
  // Sorted bounds: Rare 10, Uncommon 40, Common 100.
  const std::pair<float, const char*> cases[] = {{0, "Rare"},       {10, "Rare"},       {10.5f, "Uncommon"},
                                                 {40, "Uncommon"},  {40.1f, "Common"},  {99.9f, "Common"},
                                                 {100, "Common"}};
  for (auto [r, expected] : cases) EXPECT_EQ(Draw(*g, r), expected) << r;
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(WeightedGeneratorTest, TiesZeroWeightsAndSingleParts) {
  auto equal = Make({{"A", 5}, {"B", 5}});
  // Equal weights keep their list order: A owns 0 to 50 inclusive and B the rest.
  EXPECT_EQ(Draw(*equal, 50), "A");
  EXPECT_EQ(Draw(*equal, 50.01f), "B");
  EXPECT_EQ(Draw(*equal, 0), "A");

  auto zeroAndFive = Make({{"A", 0}, {"B", 5}});
  // Even the lowest roll skips a part of weight zero while another part has weight.
  EXPECT_EQ(Draw(*zeroAndFive, 0), "B");
  EXPECT_EQ(Draw(*zeroAndFive, 100), "B");

  auto single = Make({{"A", 0}});
  // A lone part is returned with no error, even though its weight is zero.
  EXPECT_EQ(single->GetGeneratedValue(), "A");
  EXPECT_EQ(Random::ScriptedLeft(), 0u);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);

  // With no positive weight at all, a value still comes back, together with exactly one error.
  auto allZero = Make({{"A", 0}, {"B", -1}});
  EXPECT_EQ(allZero->GetGeneratedValue(), "A");
  EXPECT_EQ(Debug::Texts(LogType::Error), std::vector<std::string>{"All weight <= 0!"});
}

TEST_F(WeightedGeneratorTest, EmptyGeneratorGivesTheDefaultWithAnError) {
  auto empty = Make({});
  EXPECT_EQ(empty->GetGeneratedValue(), "");
  EXPECT_TRUE(Debug::Contains(LogType::Error, "has no values"));
}

TEST_F(WeightedGeneratorTest, FrequenciesApproachTheWeights) {
  // The fixed seed makes the counts repeatable. Over 20000 draws the standard deviation is below
  // 0.004, so a tolerance of 0.02 is wide.
  Random::InitState(7);
  auto g = Make({{"Common", 60}, {"Uncommon", 30}, {"Rare", 10}});
  std::map<std::string, int> counts;
  const int n = 20000;
  for (int i = 0; i < n; ++i) ++counts[g->GetGeneratedValue()];
  EXPECT_NEAR(counts["Common"] / double(n), 0.6, 0.02);
  EXPECT_NEAR(counts["Uncommon"] / double(n), 0.3, 0.02);
  EXPECT_NEAR(counts["Rare"] / double(n), 0.1, 0.02);
}

TEST_F(WeightedGeneratorTest, RulesChangeWeightsFromTheDefaults) {
  auto g = Make({{"A", 20}, {"B", 30}, {"C", 10}});
  auto raise = std::make_shared<Rule>(std::vector<RulePart>{{"A", 50, Type::Percent}, {"B", -100, Type::Constant}});
  g->AddRule(raise);
  // A gains half of its default 20 and becomes 30; B becomes 30 - 100 = -70. Negative weights are
  // kept, not clamped to zero.
  EXPECT_EQ(Weights(*g), (std::map<std::string, float>{{"A", 30}, {"B", -70}, {"C", 10}}));
  // B (negative) is never drawn while another part is positive.
  EXPECT_EQ(Draw(*g, 100), "A");
  EXPECT_EQ(Draw(*g, 0), "C");

  // Percent counts from the default weight even after earlier changes; Set -1 restores it.
  auto more = std::make_shared<Rule>(
      std::vector<RulePart>{{"A", 50, Type::Percent}, {"C", 99, Type::Set}, {"C", -1, Type::Set}, {"Z", 5, Type::Constant}});
  g->AddRule(more);
  // A gets 10 from each rule, giving 40; compounding would give 45. C is set to 99 and then back
  // to its default 10, and the change for the unknown Z adds no part.
  EXPECT_EQ(Weights(*g), (std::map<std::string, float>{{"A", 40}, {"B", -70}, {"C", 10}}));

  g->RemoveRule(raise.get());
  g->RemoveRule(more.get());
  EXPECT_EQ(Weights(*g), (std::map<std::string, float>{{"A", 20}, {"B", 30}, {"C", 10}}));
  g->RemoveRule(more.get());  // absent: nothing removed, rules re-applied
  EXPECT_EQ(Weights(*g), (std::map<std::string, float>{{"A", 20}, {"B", 30}, {"C", 10}}));
}

TEST_F(WeightedGeneratorTest, DefaultRulesWaitForTheFirstRuleChange) {
  auto g = Make({{"A", 20}, {"B", 30}});
  g->default_GenerationRules.push_back(std::make_shared<Rule>(std::vector<RulePart>{{"A", 0, Type::Set}}));
  EXPECT_EQ(Weights(*g), (std::map<std::string, float>{{"A", 20}, {"B", 30}}));
  auto extra = std::make_shared<Rule>(std::vector<RulePart>{{"B", 10, Type::Constant}});
  g->AddRule(extra);
  // The first AddRule brings in the default rule as well, so A drops to 0 while the new rule lifts
  // B to 40.
  EXPECT_EQ(Weights(*g), (std::map<std::string, float>{{"A", 0}, {"B", 40}}));
  EXPECT_EQ(g->default_DataToGeneration[0].weight, 20);  // defaults never change
  EXPECT_EQ(g->default_GenerationRules.size(), 1u);
}

TEST_F(WeightedGeneratorTest, SetDefaultDataActsAtTheNextRuleChange) {
  auto g = Make({{"A", 20}, {"B", 30}});
  EXPECT_EQ(Weights(*g).size(), 2u);
  g->SetDefaultData({{"X", 1}});
  EXPECT_EQ(Weights(*g), (std::map<std::string, float>{{"A", 20}, {"B", 30}}));
  // Removing null takes nothing away but still rebuilds the weights, which is when the new
  // defaults take effect.
  g->RemoveRule(nullptr);
  EXPECT_EQ(Weights(*g), (std::map<std::string, float>{{"X", 1}}));
}

TEST_F(WeightedGeneratorTest, ContentFieldsRoundTripAndCopiesShareRules) {
  auto g = std::make_unique<Int_WeightedGenerator>();
  engine::Json::Overlay(
      R"({"default_DataToGeneration":[{"value":1,"weight":60},{"value":2,"weight":40}],
          "default_GenerationRules":[{"changeWeightValue":[{"changeValue":2,"changeWeight":10,"changeType":10}]}]})",
      *g);
  ASSERT_EQ(g->default_DataToGeneration.size(), 2u);
  ASSERT_EQ(g->default_GenerationRules.size(), 1u);
  EXPECT_EQ(engine::Json::ToJson(*g),
            R"({"default_DataToGeneration":[{"value":1,"weight":60},{"value":2,"weight":40}],)"
            R"("default_GenerationRules":[{"changeWeightValue":[{"changeValue":2,"changeWeight":10,"changeType":10}]}]})");
  std::unique_ptr<Int_WeightedGenerator> copy = engine::CloneAsset(*g);
  ASSERT_NE(copy, nullptr);
  // The copy holds the same rule object as the original, so a change made to that rule through
  // either one shows in both.
  EXPECT_EQ(copy->default_GenerationRules[0].get(), g->default_GenerationRules[0].get());
  copy->RemoveRule(nullptr);
  // The rebuild applies the default rule, and its change type 10 acts as Set: the weight of value
  // 2 goes from 40 to 10, not to 50. The result keeps list order, not weight order.
  EXPECT_EQ(copy->GetGeneratedValues(), (std::vector<std::pair<int, float>>{{1, 60}, {2, 10}}));
}

TEST_F(WeightedGeneratorTest, BoolValues) {
  auto g = engine::DataAsset::Create<Bool_WeightedGenerator>();
  g->default_DataToGeneration = {{true, 1}, {false, 3}};
  // True owns 1 of 4 parts, so its bound is 25: a roll of 25 still gives true and 26 gives false.
  Random::ScriptFloats({25, 26});
  EXPECT_TRUE(g->GetGeneratedValue());
  EXPECT_FALSE(g->GetGeneratedValue());
}

}  // namespace
