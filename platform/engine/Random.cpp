/*
 * Draws come from one shared engine unless a scripted queue holds a value, which is then taken
 * first and leaves the engine untouched. InitState reseeds the engine but keeps the queues.
 */
#include "platform/engine/Random.h"

#include <cmath>

namespace engine {

std::mt19937& Random::Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

float Random::value() {
  if (!floats.empty()) {
    float v = floats.front();
    floats.pop_front();
    return v;
  }
  // 24 random bits mapped onto [0, 1] with both ends reachable.
  uint32_t bits = Engine()() >> 8;
  // A float holds every 24-bit integer exactly, so the largest draw, 16777215, divides to exactly
  // 1.
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
  // Checked here as well as in value(), so a scripted 5 for Range(0, 10) returns 5 and is not
  // scaled.
  if (!floats.empty()) {
    float v = floats.front();
    floats.pop_front();
    return v;
  }
  // lerp gives both bounds exactly at t = 0 and 1 and never leaves them in between.
  return std::lerp(min, max, value());
}

int Random::Range(int min, int max) {
  if (!ints.empty()) {
    int v = ints.front();
    ints.pop_front();
    return v;
  }
  if (max <= min) return min;
  // The distribution includes both bounds, hence max - 1.
  std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
  return static_cast<int>(d(Engine()));
}

void Random::InsideUnitCircle(float& x, float& y) {
  float angle = Range(0.0f, 6.2831853f);
  // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which encloses a
  // quarter of the circle. Scripts supply the angle first, then this value.
  float r = std::sqrt(value());
  x = r * std::cos(angle);
  y = r * std::sin(angle);
}

std::mt19937 Random::MakeGenerator() {
  if (!seeds.empty()) {
    uint32_t s = seeds.front();
    seeds.pop_front();
    return std::mt19937{s};
  }
  return std::mt19937{static_cast<uint32_t>(Engine()())};
}

void Random::ScriptFloats(std::initializer_list<float> values) { floats.insert(floats.end(), values); }
void Random::ScriptInts(std::initializer_list<int> values) { ints.insert(ints.end(), values); }
void Random::ScriptGeneratorSeeds(std::initializer_list<uint32_t> s) { seeds.insert(seeds.end(), s); }
void Random::ClearScripts() {
  floats.clear();
  ints.clear();
  seeds.clear();
}
size_t Random::ScriptedLeft() { return floats.size() + ints.size() + seeds.size(); }

}  // namespace engine
