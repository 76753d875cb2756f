#pragma once
// Up to four quotients by one divisor in one packed division. Each lane of a packed division is
// rounded as the scalar division is (IEEE single precision), so the results are bit for bit those
// of dividing each value on its own; only the number of instructions changes.
namespace engine::packed {

typedef float Lanes __attribute__((vector_size(16)));

/// {a, b, c, d} / s, lane by lane.
inline Lanes Divide(float a, float b, float c, float d, float s) {
  const Lanes values = {a, b, c, d};
  const Lanes divisor = {s, s, s, s};
  return values / divisor;
}

/// {a, b, c} / s, lane by lane (the fourth lane divides zero by one).
inline Lanes Divide3(float a, float b, float c, float s) {
  const Lanes values = {a, b, c, 0.0f};
  const Lanes divisor = {s, s, s, 1.0f};
  return values / divisor;
}

}  // namespace engine::packed
