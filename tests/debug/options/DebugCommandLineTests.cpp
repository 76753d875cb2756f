// Debug entries from the command line wait until the boot opens the panel and the options
// exist, are applied once in the order given, and are reported when they never could be.
#include <gtest/gtest.h>

#include "core/services/Service.h"
#include "debug/options/DebugCommandLine.h"
#include "meta/currencies/ResourcesData.h"
#include "platform/engine/Time.h"
#include "tests/debug/DebugFixture.h"

namespace {

using namespace debugtest;
using DebugTools::DebugCommandLine;
using Infrastructure::Services::Service;

class DebugCommandLineTest : public DebugFixture {};

TEST_F(DebugCommandLineTest, EntriesWaitForTheOpenPanelThenApplyOnceInOrder) {
  debug_panel::DebugPanel::SetOpenTriggerEnabled(false);
  DebugCommandLine::Queue({"Resource/Count:=500", "Resource/Apply", "Resource/Count:=25", "Resource/Add",
                           "Time Scale/TimeScale:=3", "Time Scale/Apply", "Resource/Nope"});
  world.RunFrames(3);  // nothing exists yet
  Boot();
  world.RunFrames(3);  // the options exist, the panel is still off
  EXPECT_EQ(DebugCommandLine::Pending(), 7u);
  EXPECT_EQ(Service::Get<ResourcesData>().GetValue(ConsumableType::SoftCurrency), 0.0f);

  debug_panel::DebugPanel::SetOpenTriggerEnabled(true);  // as the boot does for a debug configuration
  world.Step();
  EXPECT_EQ(DebugCommandLine::Pending(), 0u);
  EXPECT_EQ(Service::Get<ResourcesData>().GetValue(ConsumableType::SoftCurrency), 525.0f);
  EXPECT_EQ(engine::Time::timeScale(), 3.0f);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "Debug entry applied: Resource/Add"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Debug entry not applied: Resource/Nope"));

  // Applied once: later frames change nothing more.
  world.RunFrames(3);
  EXPECT_EQ(Service::Get<ResourcesData>().GetValue(ConsumableType::SoftCurrency), 525.0f);
  DebugCommandLine::Finish();
  EXPECT_FALSE(engine::Debug::Contains(engine::LogType::Warning, "never applied"));
}

TEST_F(DebugCommandLineTest, ARunWhosePanelStaysOffReportsTheEntriesItNeverApplied) {
  debug_panel::DebugPanel::SetOpenTriggerEnabled(false);
  Boot();
  DebugCommandLine::Queue({"Resource/Max"});
  world.RunFrames(30);
  DebugCommandLine::Finish();
  EXPECT_EQ(Service::Get<ResourcesData>().GetValue(ConsumableType::SoftCurrency), 0.0f);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning,
                                      "The debug entries were never applied: the debug panel is off in this run (1 entry)."));
  EXPECT_EQ(DebugCommandLine::Pending(), 0u);
}

}  // namespace
