/*
 * Runs tweens on the UI components of one element in a simulated world and reads the component
 * values back at chosen times. The fixture puts a rect, a canvas group and an image on the same
 * object, so a test can tween several properties side by side. Progress comes from stepping the
 * world, so a tween has to be followed by RunSeconds before its value is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenUi.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using tween::Ease;

struct TweenUi : ::testing::Test {
  // Initializers run in declaration order, so the world has to stay above the objects made in it.
  // A step of 1/64 s is exact in binary: 0.25 s is 16 whole steps, with no rounding to blur the
  // halfway checks.
  engine::TestWorld world{1.0 / 64.0};
  GameObject* go = GameObject::Create("element");
  engine::RectTransform* rect = go->AddComponent<engine::RectTransform>();
  engine::CanvasGroup* group = go->AddComponent<engine::CanvasGroup>();
  engine::Image* image = go->AddComponent<engine::Image>();
};

TEST_F(TweenUi, ShorthandsDriveTheirProperty) {
  group->alpha = 0;
  image->color = Color(1, 0, 0, 1);
  image->SetFillAmount(0);
  rect->SetAnchoredPosition(Vector2(0, 50));
  rect->SetSizeDelta(Vector2(100, 100));
  tween::DOFade(group, 1.0f, 0.5f).SetEase(Ease::Linear);
  tween::DOFillAmount(image, 1.0f, 0.5f).SetEase(Ease::Linear);
  tween::DOAnchorPosY(rect, -150.0f, 0.5f).SetEase(Ease::Linear);
  tween::DOAnchorPosX(rect, 20.0f, 0.5f).SetEase(Ease::Linear);
  tween::DOSizeDelta(rect, Vector2(200, 50), 0.5f).SetEase(Ease::Linear);
  world.RunSeconds(0.25);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  // X and Y ran as separate tweens on one vector, so neither may overwrite the other's axis:
  // halfway is x = 0 + 20/2 = 10 and y = 50 - 200/2 = -50.
  EXPECT_EQ(rect->anchoredPosition(), Vector2(10, -50));
  EXPECT_EQ(rect->sizeDelta(), Vector2(150, 75));
  world.RunSeconds(0.25);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(20, -150));

  tween::DOFade(image, 0.0f, 0.5f).SetEase(Ease::Linear);
  world.RunSeconds(0.25);
  EXPECT_EQ(image->color, Color(1, 0, 0, 0.5f));  // only the alpha moves
  tween::DOColor(image, Color(0, 0, 1, 1), 0.5f).SetEase(Ease::Linear);
  world.RunSeconds(0.5);
  EXPECT_EQ(image->color, Color(0, 0, 1, 1));
  tween::DOAnchorPos(rect, Vector2(0, 0), 0.25f);
  world.RunSeconds(0.25);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
}

// A fade shown again kills the group's running tweens without completing them.
TEST_F(TweenUi, KillingAGroupsTweensLeavesTheFadeWhereItIs) {
  group->alpha = 1;
  int hidden = 0;
  tween::DOFade(group, 0.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++hidden; });
  world.RunSeconds(0.25);
  EXPECT_EQ(tween::Kill(group), 1);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  world.RunSeconds(1);
  EXPECT_EQ(hidden, 0);
}

TEST_F(TweenUi, DestroyedElementEndsItsTweens) {
  int kills = 0;
  tween::DOFade(group, 0.0f, 1.0f).OnKill([&] { ++kills; });
  tween::DOAnchorPos(rect, Vector2(5, 5), 1.0f).OnKill([&] { ++kills; });
  world.RunSeconds(0.25);
  engine::Destroy(go);
  world.RunSeconds(0.5);
  EXPECT_EQ(kills, 2);
  EXPECT_EQ(tween::Manager::ActiveCount(), 0u);
  // A null target yields an inactive handle instead of a running tween.
  EXPECT_FALSE(tween::DOFade(static_cast<engine::CanvasGroup*>(nullptr), 1.0f, 1.0f).IsActive());
}

}  // namespace
