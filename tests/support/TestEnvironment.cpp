// Every test executable saves into a fresh temporary data folder, never the user's.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"

namespace {

class TemporaryDataFolder : public ::testing::Environment {
 public:
  void SetUp() override { engine::Application::UseTemporaryDataPath(); }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new TemporaryDataFolder);

}  // namespace
