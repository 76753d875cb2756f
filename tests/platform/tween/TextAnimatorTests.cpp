/*
 * Checks tween::TextAnimator, which holds a colour, offset, rotation and scale per drawn character
 * of a Text and tweens them one character at a time. The tests start tweens through the animator,
 * advance a fixed-step World and read the values back through the getters. The character count
 * follows the current text, so an index can stop being valid when the text changes. Several tests
 * end the animator or its text while tweens run, because a tween that outlived its animator would
 * write to freed storage.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TextAnimator.h"
#include "platform/tween/TweenManager.h"

namespace {

using engine::Color;
using engine::Vector3;
using tween::Color32;
using tween::Ease;
using tween::TextAnimator;

struct TextAnimatorTest : ::testing::Test {
  // Members are built in this order: the world exists before the object is created, and the
  // initializer of text reads go. At 1/64 s a step, 0.25 s is exactly 16 steps.
  engine::TestWorld world{1.0 / 64.0};
  engine::GameObject* go = engine::GameObject::Create("label");
  engine::Text* text = [this] {
    auto* t = go->AddComponent<engine::Text>();
    t->text = "<b>Hi</b> there";
    t->color = Color(1, 0, 0, 1);
    return t;
  }();
};

TEST_F(TextAnimatorTest, CharactersStartFromTheTextAndFollowItsCount) {
  TextAnimator animator(text);
  EXPECT_EQ(animator.characterCount(), 8);  // "Hi there" without the tags
  EXPECT_EQ(animator.GetCharColor(3), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(animator.GetCharScale(3), Vector3::one);
  animator.SetCharOffset(2, Vector3(0, 30, 0));
  animator.SetCharOffset(20, Vector3(1, 1, 1));  // past the count: ignored
  EXPECT_EQ(animator.GetCharOffset(2), Vector3(0, 30, 0));
  EXPECT_EQ(animator.GetCharOffset(20), Vector3::zero);
  text->text = "Hi";
  EXPECT_EQ(animator.characterCount(), 2);
  EXPECT_EQ(animator.GetCharOffset(2), Vector3::zero);  // no longer drawn
  // Channels are scaled by 255 and rounded: 0.5 gives 127.5 and becomes 128, 0.25 gives 63.75 and
  // becomes 64.
  EXPECT_EQ(Color32::From(Color(1, 0.5f, 0, 0.25f)), (Color32{255, 128, 0, 64}));
}

TEST_F(TextAnimatorTest, CharacterTweensMoveOneCharacterAndEndAtRest) {
  TextAnimator animator(text);
  animator.DOFadeChar(1, 0.0f, 0.25f).SetEase(Ease::Linear);
  animator.DOOffsetChar(2, Vector3(0, 30, 0), 0.25f).From().SetEase(Ease::Linear);
  animator.DOPunchCharScale(3, 0.5f, 0.25f);
  animator.DOShakeCharRotation(4, 0.25f, Vector3(0, 0, 45));
  animator.DORotateChar(5, Vector3(0, 0, 90), 0.25f).SetEase(Ease::Linear);
  animator.DOColorChar(6, Color(0, 0, 1, 1), 0.25f);
  EXPECT_EQ(animator.GetCharOffset(2), Vector3(0, 30, 0));  // From: at once
  world.RunSeconds(0.125);
  // Halfway through the linear fade the alpha is 127.5, stored as 128; character 2, on its way
  // back from 30, is at 15.
  EXPECT_EQ(animator.GetCharColor(1).a, 128);
  EXPECT_EQ(animator.GetCharOffset(2), Vector3(0, 15, 0));
  world.RunSeconds(0.125);
  EXPECT_EQ(animator.GetCharColor(1).a, 0);
  EXPECT_EQ(animator.GetCharColor(0).a, 255);  // its neighbours keep theirs
  EXPECT_EQ(animator.GetCharOffset(2), Vector3::zero);
  EXPECT_EQ(animator.GetCharScale(3), Vector3::one);
  EXPECT_EQ(animator.GetCharRotation(4), Vector3::zero);
  EXPECT_NEAR(animator.GetCharRotation(5).z, 90.0f, 1e-3f);
  EXPECT_EQ(animator.GetCharColor(6), (Color32{0, 0, 255, 255}));
}

TEST_F(TextAnimatorTest, DisposingKillsItsTweensAndStopsEverything) {
  int kills = 0;
  // Declared outside the block so that the handle outlives the animator and can still be queried
  // afterwards.
  tween::Tween fade;
  {
    auto animator = std::make_unique<TextAnimator>(text);
    fade = animator->DOFadeChar(0, 0.0f, 1.0f).OnKill([&] { ++kills; });
    animator->DOOffsetChar(1, Vector3(5, 0, 0), 1.0f).OnKill([&] { ++kills; });
    world.RunSeconds(0.25);
    animator->Dispose();
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(animator->characterCount(), 0);
    EXPECT_FALSE(animator->DOFadeChar(0, 1.0f, 1.0f).IsActive());
    animator->DOOffsetChar(2, Vector3(5, 0, 0), 1.0f);
  }
  EXPECT_FALSE(fade.IsActive());
  world.RunSeconds(1);  // nothing writes to the gone animator
  EXPECT_EQ(tween::Manager::ActiveCount(), 0u);
}

TEST_F(TextAnimatorTest, DestroyingTheAnimatorEndsItsTweens) {
  auto first = std::make_unique<TextAnimator>(text);
  auto running = first->DOPunchCharOffset(0, Vector3(0, 10, 0), 1.0f);
  first.reset();  // disposes
  EXPECT_FALSE(running.IsActive());

  // The text goes first: its characters are gone, and the animator makes no more tweens.
  TextAnimator second(text);
  second.DOScaleChar(0, 2.0f, 1.0f);
  world.RunSeconds(0.25);
  engine::Destroy(go);
  // Destroy takes effect at the end of a frame, so a step is needed before the characters are
  // gone.
  world.Step();
  EXPECT_EQ(second.characterCount(), 0);
  EXPECT_FALSE(second.DOScaleChar(0, 1.0f, 1.0f).IsActive());
}

// The kit builds one sequence of character tweens; disposing the animator while it runs must
// stop them writing to it (the animator is freed right after).
TEST_F(TextAnimatorTest, DisposingStopsCharacterTweensInsideASequence) {
  auto animator = std::make_unique<TextAnimator>(text);
  int completes = 0;
  tween::Sequence seq = tween::Sequence::Create();
  // With 8 characters the fades start at 0, 0.0625 and so on up to 0.4375, so the last would end
  // at 0.6875 s. At 0.25 s some are running and others have yet to start, so the reset meets both
  // states.
  for (int i = 0; i < animator->characterCount(); ++i)
    seq.Insert(0.0625f * static_cast<float>(i), animator->DOFadeChar(i, 0.0f, 0.25f));
  seq.OnComplete([&] { ++completes; });
  world.RunSeconds(0.25);
  animator.reset();
  world.RunSeconds(1);  // the sequence plays on without its writes (ASan checks the writes)
  EXPECT_EQ(completes, 1);
}

TEST_F(TextAnimatorTest, CharactersPastTheCountMakeNoTween) {
  engine::Debug::ClearCapture();
  TextAnimator animator(text);
  // With 8 characters the valid indices are 0 to 7, so 8 is the first one refused.
  EXPECT_FALSE(animator.DOFadeChar(8, 0.0f, 1.0f).IsActive());
  EXPECT_FALSE(animator.DOShakeCharOffset(-1, 1.0f, 1.0f).IsActive());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "DOFadeChar of character 8"));
  // A text that grows while a tween runs: the storage grows under the running tween.
  animator.DOOffsetChar(7, Vector3(1, 0, 0), 0.5f);
  // The new text has 30 characters, so index 25 becomes valid while the tween of index 7 is still
  // running.
  text->text = "a much longer text than before";
  animator.SetCharOffset(25, Vector3(0, 1, 0));
  world.RunSeconds(1);
  EXPECT_EQ(animator.GetCharOffset(7), Vector3(1, 0, 0));
  EXPECT_EQ(animator.GetCharOffset(25), Vector3(0, 1, 0));
}

}  // namespace
