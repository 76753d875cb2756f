#pragma once
// For physics tests that run both ways the simulation finds contacts and answers queries: through
// the broad-phase grid (a limit of 0 for the direct paths) and directly, every collider tested
// (a limit no test world reaches). DirectLimit sets the limit for its lifetime.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/engine/physics/PhysicsWorld.h"

namespace engine::testing {

struct DirectLimit {
  size_t before = physics::PhysicsWorld::DirectLimit();
  explicit DirectLimit(size_t limit) { physics::PhysicsWorld::SetDirectLimit(limit); }
  ~DirectLimit() { physics::PhysicsWorld::SetDirectLimit(before); }
  DirectLimit(const DirectLimit&) = delete;
  DirectLimit& operator=(const DirectLimit&) = delete;
};

constexpr size_t kGridPath = 0;
constexpr size_t kDirectPath = 100000;

inline std::string PathName(const ::testing::TestParamInfo<size_t>& info) {
  return info.param == kGridPath ? "Grid" : "Direct";
}

}  // namespace engine::testing

/// Runs the suite's TEST_P cases through the grid and through the direct paths.
#define PHYSICS_BOTH_PATHS(Suite)                                                                         \
  INSTANTIATE_TEST_SUITE_P(Paths, Suite,                                                                  \
                           ::testing::Values(::engine::testing::kGridPath, ::engine::testing::kDirectPath), \
                           ::engine::testing::PathName)
