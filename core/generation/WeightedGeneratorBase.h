#pragma once
// Weighted random generation: a data asset holding values with weights and rules that raise,
// lower or replace those weights; a draw picks a value with a probability proportional to its
// current weight.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Random.h"

/// One weighted value; only a weight above 0 takes part in a draw.
template <class T>
struct WeightedGenerationPartBase {
  T value{};
  float weight = 0;

  WeightedGenerationPartBase() = default;
  WeightedGenerationPartBase(T value, float weight) : value(std::move(value)), weight(weight) {}

  template <class V>
  void Fields(V& v) {
    v("value", value);
    v("weight", weight);
  }
};

/// How a rule part changes a weight.
enum class GenerationRuleCalculateType : int { Constant = 0, Percent = 5, Set = 10 };

/// One change made by a rule: add `changeWeight` (Constant), add `changeWeight` percent of the
/// default weight (Percent) or replace the weight (Set; -1 restores the default weight).
template <class T>
struct WeightedGenerationRulePartBase {
  T changeValue{};
  float changeWeight = 0;
  GenerationRuleCalculateType changeType = GenerationRuleCalculateType::Constant;

  WeightedGenerationRulePartBase() = default;
  WeightedGenerationRulePartBase(T changeValue, float changeWeight, GenerationRuleCalculateType changeType)
      : changeValue(std::move(changeValue)), changeWeight(changeWeight), changeType(changeType) {}

  template <class V>
  void Fields(V& v) {
    v("changeValue", changeValue);
    v("changeWeight", changeWeight);
    v("changeType", changeType);
  }
};

/// A rule: its parts applied in list order. Rules are compared by identity.
template <class T>
class WeightedGeneratorRuleBase {
 public:
  std::vector<WeightedGenerationRulePartBase<T>> changeWeightValue;

  WeightedGeneratorRuleBase() = default;
  explicit WeightedGeneratorRuleBase(std::vector<WeightedGenerationRulePartBase<T>> changeWeightValue)
      : changeWeightValue(std::move(changeWeightValue)) {}
  /// A new rule with copies of the parts of `copyRules`.
  WeightedGeneratorRuleBase(const WeightedGeneratorRuleBase& copyRules) = default;
  virtual ~WeightedGeneratorRuleBase() = default;

  /// The weight of `valueType` after this rule, starting from `prevCalculatedValue`.
  virtual float AddRuleWeightToValue(const T& valueType, float prevCalculatedValue, float defaultWeight) const {
    float weight = prevCalculatedValue;
    for (const auto& part : changeWeightValue) {
      if (!(part.changeValue == valueType)) continue;
      switch (part.changeType) {
        case GenerationRuleCalculateType::Constant:
          weight += part.changeWeight;
          break;
        case GenerationRuleCalculateType::Percent:
          weight += defaultWeight / 100.0f * part.changeWeight;
          break;
        case GenerationRuleCalculateType::Set:
          weight = part.changeWeight == -1.0f ? defaultWeight : part.changeWeight;
          break;
      }
    }
    return weight;
  }

  template <class V>
  void Fields(V& v) {
    v("changeWeightValue", changeWeightValue);
  }
};

/// Rules are shared objects; in content each is written as its record.
template <class T>
struct engine::JsonField<std::shared_ptr<WeightedGeneratorRuleBase<T>>> {
  using Rule = WeightedGeneratorRuleBase<T>;
  static void Write(JsonWriter& w, const std::shared_ptr<Rule>& rule) {
    if (rule) {
      w.Write(*rule);
    } else {
      w.Null();
    }
  }
  static bool Read(const JsonValue& j, std::shared_ptr<Rule>& rule, JsonReader& r) {
    if (j.is_null()) {
      rule.reset();
      return true;
    }
    auto fresh = std::make_shared<Rule>();
    if (!r.Read(j, *fresh)) return false;
    rule = std::move(fresh);
    return true;
  }
};

template <class T>
class WeightedGeneratorBase : public engine::DataAsset {
 public:
  using Part = WeightedGenerationPartBase<T>;
  using Rule = WeightedGeneratorRuleBase<T>;

  /// The default parts (content); their order decides ties in a draw.
  std::vector<Part> default_DataToGeneration;
  /// The default rules (content).
  std::vector<std::shared_ptr<Rule>> default_GenerationRules;
  /// The working parts that draws use: copies owned by the generator.
  std::vector<Part> dataToGeneration;
  /// The working rules: the same rule objects as the defaults, plus those added.
  std::vector<std::shared_ptr<Rule>> generationRules;
  bool isInited = false;

  virtual const std::vector<Part>& Default_DataToGeneration() const { return default_DataToGeneration; }
  virtual void Default_DataToGeneration(std::vector<Part> value) { default_DataToGeneration = std::move(value); }
  virtual const std::vector<std::shared_ptr<Rule>>& Default_GenerationRules() const { return default_GenerationRules; }
  virtual void Default_GenerationRules(std::vector<std::shared_ptr<Rule>> value) {
    default_GenerationRules = std::move(value);
  }
  virtual std::vector<Part>& DataToGeneration() { return dataToGeneration; }
  virtual void DataToGeneration(std::vector<Part> value) { dataToGeneration = std::move(value); }
  virtual std::vector<std::shared_ptr<Rule>>& GenerationRules() { return generationRules; }
  virtual void GenerationRules(std::vector<std::shared_ptr<Rule>> value) { generationRules = std::move(value); }

  /// One weighted draw. A generator without parts logs an error and gives T's default value.
  virtual T GetGeneratedValue() {
    Init();
    const std::vector<Part>& parts = DataToGeneration();
    if (parts.empty()) {
      engine::Debug::LogError("Weighted generator " + name + " has no values to draw from!");
      return T{};
    }
    return parts[GetGeneratedIndex(parts)].value;
  }

  /// Every working value with its current weight, in list order.
  virtual std::vector<std::pair<T, float>> GetGeneratedValues() {
    Init();
    std::vector<std::pair<T, float>> result;
    for (const Part& p : DataToGeneration()) result.emplace_back(p.value, p.weight);
    return result;
  }

  virtual void AddRule(std::shared_ptr<Rule> rule) {
    Init();
    GenerationRules().push_back(std::move(rule));
    ApplyRules();
  }

  /// Removes the first occurrence of that rule object, then re-applies the rules.
  virtual void RemoveRule(const Rule* rule) {
    Init();
    auto& rules = GenerationRules();
    auto it = std::find_if(rules.begin(), rules.end(), [rule](const auto& r) { return r.get() == rule; });
    if (it != rules.end()) rules.erase(it);
    ApplyRules();
  }

  /// Replaces the default parts; the working parts keep their state until rules are re-applied.
  virtual void SetDefaultData(std::vector<Part> data) { Default_DataToGeneration(std::move(data)); }

  /// Copies the defaults into the working lists on first use (rules are not applied here).
  void Init() {
    if (isInited) return;
    auto& working = DataToGeneration();
    for (const Part& p : Default_DataToGeneration()) working.push_back(p);
    GenerationRules(Default_GenerationRules());
    isInited = true;
  }

  /// The draw over a list of parts: the index of the part picked.
  static int GetGeneratedIndex(const std::vector<Part>& parts) {
    if (parts.size() <= 1) return 0;
    struct Entry {
      float weight;
      int index;
      float bound = 0;
    };
    std::vector<Entry> entries;
    for (size_t i = 0; i < parts.size(); ++i) {
      if (parts[i].weight > 0) entries.push_back({parts[i].weight, static_cast<int>(i)});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.weight < b.weight; });
    if (entries.empty()) {
      engine::Debug::LogError("All weight <= 0!");
      return 0;
    }
    float total = 0;
    for (const Entry& e : entries) total += e.weight;
    const float scale = 100.0f / total;
    float running = 0;
    for (Entry& e : entries) {
      running += scale * e.weight;
      e.bound = running;
    }
    const float r = engine::Random::Range(0.0f, 100.0f);
    if (r <= entries.front().bound) return entries.front().index;
    if (r >= entries.back().bound) return entries.back().index;
    for (const Entry& e : entries) {
      if (e.bound >= r) return e.index;
    }
    return entries.back().index;
  }

  /// Rebuilds the working parts from the defaults and applies every working rule.
  void ApplyRules() {
    auto& working = DataToGeneration();
    const auto& defaults = Default_DataToGeneration();
    working.clear();
    for (const Part& p : defaults) working.push_back(p);
    for (Part& part : working) {
      for (const auto& rule : GenerationRules()) {
        if (!rule) continue;
        const float prior = WeightOf(working, part.value);
        const float byDefault = WeightOf(defaults, part.value);
        part.weight = rule->AddRuleWeightToValue(part.value, prior, byDefault);
      }
    }
  }

  template <class V>
  void Fields(V& v) {
    v("default_DataToGeneration", default_DataToGeneration);
    v("default_GenerationRules", default_GenerationRules);
  }

 private:
  static float WeightOf(const std::vector<Part>& parts, const T& value) {
    for (const Part& p : parts) {
      if (p.value == value) return p.weight;
    }
    return 0;
  }
};

class Bool_WeightedGenerator : public WeightedGeneratorBase<bool> {
 public:
  static constexpr std::string_view TypeName = "Bool_WeightedGenerator";
};

class Int_WeightedGenerator : public WeightedGeneratorBase<int> {
 public:
  static constexpr std::string_view TypeName = "Int_WeightedGenerator";
};

class String_WeightedGenerator : public WeightedGeneratorBase<std::string> {
 public:
  static constexpr std::string_view TypeName = "String_WeightedGenerator";
};
