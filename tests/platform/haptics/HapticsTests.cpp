// Haptic taps: recorded while switched on, silent while off, on again at launch.
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/haptics/Haptics.h"

using haptics::Haptics;
using haptics::TapType;

TEST(HapticsTest, TapsAreRecordedOnlyWhileSwitchedOn) {
  engine::TestWorld world;
  EXPECT_TRUE(Haptics::IsEnabled());  // on at launch, whatever is saved
  Haptics::MediumTap();
  world.Step();
  Haptics::LightTap();
  Haptics::SetEnabled(false);
  Haptics::MediumTap();
  Haptics::LightTap();
  ASSERT_EQ(Haptics::Taps().size(), 2u);
  EXPECT_EQ(Haptics::Taps()[0].type, TapType::Medium);
  EXPECT_EQ(Haptics::Taps()[1].type, TapType::Light);
  EXPECT_EQ(Haptics::Taps()[1].frame, Haptics::Taps()[0].frame + 1);
  EXPECT_EQ(Haptics::Count(TapType::Medium), 1u);
  Haptics::SetEnabled(true);
  Haptics::MediumTap();
  EXPECT_EQ(Haptics::Count(TapType::Medium), 2u);

  Haptics::SetEnabled(false);
  engine::World::Reset();  // a new run starts switched on, with nothing recorded
  EXPECT_TRUE(Haptics::IsEnabled());
  EXPECT_TRUE(Haptics::Taps().empty());
}
