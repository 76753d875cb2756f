/*
 * Checks how load progress becomes the fill of the loading bar: the fill starts from a floor of
 * 0.15 instead of empty, and both showing the screen and resetting the bar return it to that
 * floor.
 */
#include "core/services/LoadingScreen.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"

namespace {

using Core::Infrastructure::LoadingScreen;

class LoadingScreenTest : public ::testing::Test {
 protected:
  engine::TestWorld world;
};

TEST_F(LoadingScreenTest, TheBarMapsProgressOntoItsFloorAndResetsToIt) {
  engine::GameObject* go = engine::GameObject::Create("LoadingScreen");
  auto* screen = go->AddComponent<LoadingScreen>();
  screen->content = go->AddComponent<engine::CanvasGroup>();
  screen->progressBar = engine::GameObject::Create("Bar")->AddComponent<engine::Image>();
  screen->Show();
  EXPECT_FLOAT_EQ(screen->progressBar->fillAmount(), 0.15f);
  screen->UpdateProgress(0.5f);
  // Progress is spread linearly over the 0.85 above the floor: 0.15 + 0.5 * 0.85 = 0.575.
  EXPECT_FLOAT_EQ(screen->progressBar->fillAmount(), 0.575f);
  screen->UpdateProgress(1);
  EXPECT_FLOAT_EQ(screen->progressBar->fillAmount(), 1.0f);
  screen->ResetProgressBar();
  EXPECT_FLOAT_EQ(screen->progressBar->fillAmount(), 0.15f);
  // The screen itself is untouched by the reset.
  EXPECT_FLOAT_EQ(screen->content->alpha, 1.0f);

  // Without a bar the reset does nothing.
  screen->progressBar = nullptr;
  // There is no bar to compare afterwards, so the test passes if this call simply returns.
  screen->ResetProgressBar();
}

}  // namespace
