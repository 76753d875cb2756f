// Before the first test of every test executable: saves go to a fresh temporary data folder,
// never the user's; content comes from the source tree the build was configured from, wherever
// the build folder is; and the executable's library registers itself (and every library below
// it) exactly as the host registers the game, so tests start the world the way the host does.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include CHAINCRAWL_REGISTER_HEADER

namespace {

class TestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    engine::Application::UseTemporaryDataPath();
    engine::Application::SetContentPath(CHAINCRAWL_SOURCE_DIR "/content");
    CHAINCRAWL_REGISTER();
  }
};

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new TestEnvironment);

}  // namespace
