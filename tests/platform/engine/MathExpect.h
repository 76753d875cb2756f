/*
 * Compares vectors and rotations within a tolerance and returns a gtest result that carries both
 * values in its failure text.
 */
#pragma once
// Component-wise near-equality checks for the maths tests.
#include <gtest/gtest.h>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine::testing {

// The tolerance is per component and inclusive. A NaN component fails, since its comparison is
// false.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                       << "), expected (" << expected.x << ", " << expected.y << ", "
                                       << expected.z << ")";
}

/// The same rotation (q and -q are the same rotation).
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               float tolerance = 1e-5f) {
  // Expects unit quaternions: the absolute dot product is then the cosine of half the angle
  // between them, so the default tolerance lets about half a degree through.
  float d = std::fabs(Quaternion::Dot(actual, expected));
  if (d >= 1.0f - tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected << " (|dot| " << d << ")";
}

}  // namespace engine::testing
