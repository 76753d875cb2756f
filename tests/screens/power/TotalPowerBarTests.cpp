// The total-power bar on the shipped template: shown by a trigger on a change, counting the
// added power down and the total up, hidden after its delay, restarted by a change while it
// shows, and nothing without a trigger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/power/TotalPowerService.h"
#include "platform/engine/ui/Text.h"
#include "screens/power/TotalPowerBarTrigger.h"
#include "screens/power/TotalPowerUIProvider.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using namespace Core::TotalPower;

// SetUp puts up the provider and one trigger but no bar. The bar appears with the first change, so
// Added() and Total() may be called only after one.
class PowerBar : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    Asset<TotalPowerUIProvider>("data/ui/TotalPowerUIProvider")->ManualAwake();
    trigger = engine::GameObject::Create("Screen")->AddComponent<TotalPowerBarTrigger>();
  }
  static std::string Added() { return TotalPowerUIProvider::totalPowerBar->addedPowerText->text; }
  static std::string Total() { return TotalPowerUIProvider::totalPowerBar->totalPowerText->text; }

  TotalPowerBarTrigger* trigger = nullptr;
};

TEST_F(PowerBar, ItCountsTheChangeThenHides) {
  TotalPowerService::OnTotalPowerChanged(1000, 1120);
  EXPECT_EQ(LayerChildren(8), std::vector<std::string>{"TotalPowerBar"});
  EXPECT_EQ(Added(), "120");
  EXPECT_EQ(Total(), "1000");
  RunFor(0.5);
  // Half of the roughly one second count has passed: 120 / 2 = 60 is left to add, and the total
  // reads 1000 + 60. The margin of 3 allows for where the last frame falls.
  EXPECT_NEAR(std::stoi(Added()), 60, 3);
  EXPECT_NEAR(std::stoi(Total()), 1060, 3);
  RunFor(0.55);
  EXPECT_EQ(Added(), "0");
  EXPECT_EQ(Total(), "1120");
  RunFor(1.0);
  EXPECT_EQ(TotalPowerUIProvider::totalPowerBar.Get(), nullptr);
  EXPECT_TRUE(LayerChildren(8).empty());
}

TEST_F(PowerBar, AChangeWhileItShowsRestartsTheCounterOnTheSameBar) {
  TotalPowerService::OnTotalPowerChanged(1000, 1120);
  RunFor(0.5);
  TotalPowerBar* bar = TotalPowerUIProvider::totalPowerBar.Get();
  TotalPowerService::OnTotalPowerChanged(1120, 1150);
  EXPECT_EQ(TotalPowerUIProvider::totalPowerBar.Get(), bar);
  // The counter starts again from the new pair, 1150 - 1120 = 30, and the total jumps to 1120
  // without finishing the first count.
  EXPECT_EQ(Added(), "30");
  EXPECT_EQ(Total(), "1120");
  // This is 1.3 s after the first change, when its own count would be over, but just 0.8 s into
  // the second one.
  RunFor(0.8);
  ASSERT_EQ(TotalPowerUIProvider::totalPowerBar.Get(), bar) << "the first counter's hide was not asked for";
  RunFor(0.3);
  EXPECT_EQ(Total(), "1150");
}

TEST_F(PowerBar, WithoutAnEnabledTriggerNothingShows) {
  // The provider stays awake; only the component that asks for the bar is switched off.
  trigger->SetEnabled(false);
  TotalPowerService::OnTotalPowerChanged(1000, 900);
  RunFor(0.1);
  EXPECT_TRUE(LayerChildren(8).empty());
}

}  // namespace
