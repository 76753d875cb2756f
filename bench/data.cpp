// Data layer costs: JSON overlay and writing of a 30-field record, and a durable prefs write.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Prefs.h"

namespace {

// Times reading a record from JSON, writing it back as text, and saving a small record through
// Prefs. Point and Tuning describe themselves through a Fields template that passes each name and
// member to a visitor, and engine::Json works on these types. The two JSON benchmarks only touch
// memory. The Prefs one works in a temporary folder, takes its own time for each write and reports
// percentiles.
enum class Mode : int { Off = 0, On = 1, Auto = 2 };

struct Point {
  int setting = 0;
  int order = 0;
  // Members are passed by reference, so one list can serve a visitor that reads them and one that
  // assigns them.
  template <class V>
  void Fields(V& v) {
    v("setting", setting);
    v("order", order);
  }
};

// A remote-tuning record of the usual shape: 30 fields of every kind.
struct Tuning {
  int completeLevelsToInterstitial = 3;
  float interstitialDelay = 30.0f;
  bool isInterstitialTimerEnabled = true;
  int showBannerDelay = 2;
  float reviveDuration = 5.0f;
  std::string placement = "level_end";
  Mode mode = Mode::Auto;
  // Beyond 2^53, where a double can no longer hold every integer, so this field needs true 64-bit
  // handling.
  std::int64_t startTicks = 638400000000000000;
  float baseDamage = 12.5f;
  float damagePerLevel = 1.15f;
  float damagePerStage = 0.35f;
  float unitPenalty = 0.2f;
  int maxUnits = 40;
  int minUnits = 8;
  bool shuffleUnits = false;
  bool shuffleColors = true;
  float speedMin = 1.0f;
  float speedMax = 3.5f;
  std::string curveName = "ease_in_out";
  int rewardBase = 390;
  float rewardMultiplier = 0.3f;
  int lootboxCost = 150;
  bool useJoystickInput = true;
  float joystickDeadZone = 0.1f;
  std::vector<int> levelsOrder{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<std::string> disabledFeatures{"cross_promo", "community"};
  std::vector<Point> settingsOrders{{5, 2}, {3, 1}, {1, 0}};
  Point highlight{2, 9};
  int levelsRepeatOffset = 10;
  std::string version = "1.0.0";

  // The names are written by hand as strings, so a renamed or added member has to be changed here
  // too. The 30 calls match the 30 members.
  template <class V>
  void Fields(V& v) {
    v("completeLevelsToInterstitial", completeLevelsToInterstitial);
    v("interstitialDelay", interstitialDelay);
    v("isInterstitialTimerEnabled", isInterstitialTimerEnabled);
    v("showBannerDelay", showBannerDelay);
    v("reviveDuration", reviveDuration);
    v("placement", placement);
    v("mode", mode);
    v("startTicks", startTicks);
    v("baseDamage", baseDamage);
    v("damagePerLevel", damagePerLevel);
    v("damagePerStage", damagePerStage);
    v("unitPenalty", unitPenalty);
    v("maxUnits", maxUnits);
    v("minUnits", minUnits);
    v("shuffleUnits", shuffleUnits);
    v("shuffleColors", shuffleColors);
    v("speedMin", speedMin);
    v("speedMax", speedMax);
    v("curveName", curveName);
    v("rewardBase", rewardBase);
    v("rewardMultiplier", rewardMultiplier);
    v("lootboxCost", lootboxCost);
    v("useJoystickInput", useJoystickInput);
    v("joystickDeadZone", joystickDeadZone);
    v("levelsOrder", levelsOrder);
    v("disabledFeatures", disabledFeatures);
    v("settingsOrders", settingsOrders);
    v("highlight", highlight);
    v("levelsRepeatOffset", levelsRepeatOffset);
    v("version", version);
  }
};

// Four fields differ from the defaults, so the overlay has real changes to make. One list goes
// from three entries to two, so it has to shrink as well.
std::string TuningText() {
  Tuning t;
  t.interstitialDelay = 45.5f;
  t.placement = "after_level";
  t.levelsOrder = {8, 7, 6, 5, 4, 3, 2, 1};
  t.settingsOrders = {{1, 1}, {2, 2}};
  return engine::Json::ToJson(t);
}

void BM_JsonOverlay30Fields(benchmark::State& state) {
  std::string text = TuningText();
  // Kept outside the loop, so only the first overlay changes values. Later ones write the same
  // values over a record that already has them.
  Tuning t;
  for (auto _ : state) {
    bool ok = engine::Json::Overlay(text, t);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(t);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonOverlay30Fields);

void BM_JsonWrite30Fields(benchmark::State& state) {
  Tuning t;
  for (auto _ : state) {
    // The string is built and freed in every iteration, so its allocations are part of the result.
    std::string text = engine::Json::ToJson(t);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_JsonWrite30Fields);

// One save as the game makes it: a small JSON record under its key, durable on return.
void BM_PrefsDurableWrite(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  std::string folder = engine::Application::UseTemporaryDataPath();
  engine::Prefs::Open(folder);
  std::vector<double> micros;
  // Far more than the 3000 iterations registered below, so push_back never reallocates during the
  // loop.
  micros.reserve(100000);
  int i = 0;
  for (auto _ : state) {
    // A new value each time: rewriting the same value does not touch the disk.
    std::string record = R"({"currentValue":)" + std::to_string(i) + R"(,"uniqueID":"game_level"})";
    // Only the SetString call lies between the two clock reads. The library's own time per
    // iteration also includes building the record and storing the sample.
    auto start = std::chrono::steady_clock::now();
    engine::Prefs::SetString("game_level", record);
    auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    ++i;
  }
  // Closed before its folder is deleted, so the store is not open on files that are being removed.
  engine::Prefs::Close();
  std::filesystem::remove_all(folder);
  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) {
    // With 3000 sorted samples these are indexes 1500 and 2970. Integer division keeps both below
    // the size for any non-empty list.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  }
}
BENCHMARK(BM_PrefsDurableWrite)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
