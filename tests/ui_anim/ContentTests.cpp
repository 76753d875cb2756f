// A screen template authors its show and hide animations in content: helpers and animation
// components with their presets, read through Fields, copied per instance by Instantiate.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/ui_anim/AnimFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Files.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui_anim/addons/LoopGradientAnimation.h"
#include "ui_anim/components/LoopScaleAnimation.h"
#include "ui_anim/components/OnEnableMoveAnimation.h"
#include "ui_anim/helpers/LoopAutoStarter.h"

namespace {

using namespace animtest;
using namespace Features::SimpleAnimation;
using engine::ContentLoader;
using engine::GameObject;

// Gives each test a temporary content folder as the loader's root and clears the loader
// afterwards, so a prefab loaded by one test cannot turn up in the next.
class Content : public AnimTest {
 protected:
  void SetUp() override {
    // The path is kept because the tests write their content files under the same root that the
    // loader reads from.
    root = engine::Application::UseTemporaryDataPath();
    ContentLoader::SetRoot(root);
  }
  void TearDown() override { ContentLoader::Clear(); }
  std::string root;
};

// A pop-up that fades in while its panel slides up from 300 below, and fades out; a badge on it
// pulses in an endless loop started by its starter.
constexpr const char* kPopup = R"({"$type": "GameObject", "name": "RewardPopup", "active": false,
  "components": [
    {"$type": "RectTransform"},
    {"$type": "CanvasGroup"},
    {"$type": "SimpleAnimationOnEnableHelper"},
    {"$type": "SimpleAnimationOnDisableHelper"},
    {"$type": "OnEnableCanvasGroupFadeAnimation", "settings": {"animationTime": 0.2, "animationCurve": 1}},
    {"$type": "OnDisableCanvasGroupFadeAnimation", "settings": {"animationTime": 0.15}}],
  "children": [
    {"name": "Panel", "components": [
       {"$type": "RectTransform", "anchoredPosition": {"x": 0, "y": 40}},
       {"$type": "SimpleAnimationOnEnableHelper"},
       {"$type": "OnEnableMoveAnimation", "settings": {"moveType": 2, "offset": {"x": 0, "y": -300, "z": 0},
                                                       "animationTime": 0.3, "animationCurve": 1}}]},
    {"name": "Badge", "components": [
       {"$type": "RectTransform"},
       {"$type": "SimpleAnimationLoopHelper"},
       {"$type": "LoopScaleAnimation", "settings": {"startScale": {"x": 1, "y": 1, "z": 1},
          "targetScale": {"x": 1.2, "y": 1.2, "z": 1.2}, "loopType": 1, "animationTime": 0.5}},
       {"$type": "LoopAutoStarter", "loopHelper": {"$ref": "RewardPopup/Badge:SimpleAnimationLoopHelper"}},
       {"$type": "UIEffects.Gradient"},
       {"$type": "LoopGradientAnimation", "settings": {"direction": 2, "loopCount": 3,
          "angleSettings": {"animateOffset": true}, "delayTime": [0.1, 0.2]}}]}]})";

TEST_F(Content, AScreenTemplateShowsAndHidesWithTheAnimationsItAuthors) {
  // The file has to exist before the load. It is written with its full path and extension, but
  // loaded by a path relative to the root and without one.
  ASSERT_TRUE(engine::Files::WriteAtomic(root + "/prefabs/RewardPopup.json", kPopup));
  GameObject* prefab = ContentLoader::LoadPrefab("prefabs/RewardPopup");
  ASSERT_NE(prefab, nullptr);
  // The message reads the first error text, which gtest evaluates only when the check fails, and
  // then there is at least one entry.
  ASSERT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << engine::Debug::Texts(engine::LogType::Error)[0];

  GameObject* popup = engine::Instantiate(prefab);
  GameObject* panel = popup->FindChild("Panel");
  GameObject* badge = popup->FindChild("Badge");
  auto* sweep = badge->GetComponent<LoopGradientAnimation>();
  // Enums are authored as numbers, and the 2 in the content reads back as Angle.
  EXPECT_EQ(sweep->settings.direction, ui_effects::Gradient::Direction::Angle);
  EXPECT_TRUE(sweep->settings.angleSettings.IsAnimateOffset());
  EXPECT_FALSE(sweep->settings.delayTime.toggle);
  // The reference is authored as a path but must lead to this copy's own helper, not to the
  // template's.
  EXPECT_EQ(badge->GetComponent<LoopAutoStarter>()->loopHelper.Get(), badge->GetComponent<SimpleAnimationLoopHelper>());

  Calls shown = MakeCalls();
  SimpleAnimationExtensions::SetActiveWithAnimation(popup, shown.fn());
  auto* group = popup->GetComponent<engine::CanvasGroup>();
  auto* panelRect = panel->GetComponent<engine::RectTransform>();
  EXPECT_EQ(group->alpha, 0);
  // The panel rests at 40 and starts 300 below it, at -260, before the first frame.
  EXPECT_EQ(panelRect->anchoredPosition().y, -260);
  // Half of the popup's 0.2 s fade.
  RunTo(0.1);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);  // linear, from the content
  RunTo(0.5);
  // The fade ends at 0.2 s and the slide at 0.3 s, so the report waits for the slide. The badge's
  // endless loop runs under a helper of another family and does not hold it up.
  EXPECT_EQ(shown.frames, std::vector<int>{FrameAt(0.3)});  // the panel's slide is the last
  EXPECT_EQ(panelRect->anchoredPosition().y, 40);
  EXPECT_GT(badge->transform()->localScale.x, 1.0f);  // pulsing since its starter fired

  // Restarted so that the hide's frames count from its own start.
  frame = 0;
  Calls hidden = MakeCalls();
  SimpleAnimationExtensions::SetInactiveWithAnimation(popup, hidden.fn());
  RunTo(0.5);
  // The popup's 0.15 s fade is the only hide animation authored, so it alone decides when the
  // report comes.
  EXPECT_EQ(hidden.frames, std::vector<int>{FrameAt(0.15)});
  EXPECT_FALSE(popup->activeSelf());
  // The panel has no hide of its own. Its show move is what rewinds, when the popup's deactivation
  // reaches it.
  EXPECT_EQ(panelRect->anchoredPosition().y, -260);  // rewound, ready for the next show

  // The template itself never plays, and its presets are untouched by the copy's loops.
  EXPECT_EQ(prefab->FindChild("Badge")->GetComponent<LoopScaleAnimation>()->settings.loopCount, -1);
  // The copy's endless -1 became the largest int once its starter had played the loop.
  EXPECT_EQ(badge->GetComponent<LoopScaleAnimation>()->settings.loopCount, std::numeric_limits<int>::max());
}

// The content holds two values of the wrong type, a number for isRegisterInParent and a text for
// animationTime, next to a valid offset.
TEST_F(Content, BadAnimationSettingsAreReportedAndKeepTheirDefaults) {
  ASSERT_TRUE(engine::Files::WriteAtomic(root + "/prefabs/Bad.json", R"({"$type": "GameObject", "name": "Bad",
    "components": [{"$type": "RectTransform"}, {"$type": "SimpleAnimationOnEnableHelper", "isRegisterInParent": 3},
                   {"$type": "OnEnableMoveAnimation", "settings": {"animationTime": "fast", "offset": {"y": 12}}}]})"));
  GameObject* prefab = ContentLoader::LoadPrefab("prefabs/Bad");
  // A bad field does not fail the load: the prefab still comes back with its components.
  ASSERT_NE(prefab, nullptr);
  // One error for each bad field.
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 2u);
  auto* move = prefab->GetComponent<OnEnableMoveAnimation>();
  EXPECT_FLOAT_EQ(move->settings.animationTime, 0.3f);
  // The offset follows the bad time in the same settings and is still read, with the axes it
  // leaves out staying at 0.
  EXPECT_EQ(move->settings.offset, engine::Vector3(0, 12, 0));
  // The rejected 3 leaves the default of true in place rather than being converted.
  EXPECT_TRUE(prefab->GetComponent<SimpleAnimationOnEnableHelper>()->isRegisterInParent);
}

}  // namespace
