// The promotion and invite windows: the game frozen and muted while one is up and given back
// what it had, the show delay, the held-back close button, the choreography's timings, and the
// decorations on unscaled and game time.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Random.h"
#include "studio/crosspromo/HalvoraCrossPromoEvents.h"
#include "studio/crosspromo/UpDownScaler.h"
#include "studio/discord/HalvoraDiscordEvents.h"
#include "studio/discord/Rotator.h"
#include "tests/studio/StudioFixture.h"

namespace {

using namespace studiotest;
using engine::AudioListener;
using engine::Time;

class WindowsTest : public PromoFixture {
 protected:
  void SetUp() override {
    PromoFixture::SetUp();
    HalvoraManager::remoteConfig.CrossPromoData =
        R"({"enabled":true,"showCloseButtonAfterTime":1,"delayBeforeShow":1,"showAfterLevel":0,)"
        R"("items":[{"packageName":"com.example.other","creativeName":"other_v1","reward":250,)"
        R"("promotedUrl":"https://store.example/x?id=1","title":"Other","description":"Try"}]})";
    HalvoraManager::remoteConfig.DiscordData =
        R"({"enabled":true,"showCloseButtonAfterTime":2,"delayBeforeShow":1,"reward":200,"discordUrl":"https://invite.example/abc"})";
    PlaceCreatives("other_v1");
  }
  void StartPromo(int bodyItems = 3) {
    BuildPromo(bodyItems);
    ASSERT_TRUE(world->RunUntil([this] { return promo.manager->isReadyToShow; }, 120));
  }
  /// The invite manager and window next to the promotion.
  DiscordRig StartDiscord() {
    DiscordRig rig;
    rig.root = GameObject::Create("[HalvoraDiscordManager]");
    rig.root->SetActive(false);
    rig.manager = rig.root->AddComponent<DC::HalvoraDiscordManager>();
    GameObject* window = UiObject("Window", rig.root);
    rig.ui = window->AddComponent<DC::HalvoraDiscordUI>();
    rig.animation = window->AddComponent<DC::HalvoraDiscordWindowAnimation>();
    rig.parts = BuildWindow(window, rig.animation, 2);
    rig.ui->windowAnimation = rig.animation;
    rig.ui->content = rig.parts.content;
    rig.ui->background = rig.parts.background;
    rig.ui->discordButton = rig.parts.action;
    rig.ui->closeButton = rig.parts.close;
    rig.ui->rewardText = rig.parts.rewardText;
    rig.ui->rewardIconHolder = rig.parts.rewardIcon->transform();
    rig.ui->getRewardEffect = rig.parts.rewardEffect;
    rig.root->SetActive(true);
    Frames(2);
    return rig;
  }
  bool CloseShown() const { return promo.parts.close->gameObject()->activeSelf(); }
  void UntilUp(const WindowParts& p) {
    ASSERT_TRUE(world->RunUntil([&p] { return p.content->interactable; }, 300));
  }
};

TEST_F(WindowsTest, ClosingGivesBackTheTimeScaleAndVolumeThatWereInForceWhenTheWindowOpened) {
  StartPromo();
  enum class Close { Button, HideRequest, RewardEnding };
  for (Close how : {Close::Button, Close::HideRequest, Close::RewardEnding}) {
    Time::setTimeScale(0.5f);
    AudioListener::SetVolume(0.3f);
    CP::HalvoraCrossPromoEvents::ShowCrossPromoWindowImmediately();
    Frames(2);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    UntilUp(promo.parts);
    switch (how) {
      case Close::Button:
        Seconds(1.1);  // the close button is held back for a second
        ASSERT_TRUE(CloseShown());
        promo.parts.close->Press();
        break;
      case Close::HideRequest:
        CP::HalvoraCrossPromoEvents::HideCrossPromoWindow();
        Frames(2);
        break;
      case Close::RewardEnding:
        CP::HalvoraCrossPromoEvents::ReceiveReward(250);
        Seconds(1.05);
        EXPECT_TRUE(promo.parts.rewardEffect->activeSelf());
        EXPECT_FALSE(promo.parts.rewardIcon->activeSelf());
        EXPECT_EQ(Time::timeScale(), 0.0f);
        Seconds(1.05);
        break;
    }
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(AudioListener::volume(), 0.3f);
    Seconds(0.2);
    EXPECT_FALSE(promo.parts.content->gameObject()->activeSelf());
  }
  EXPECT_EQ(promo.parts.rewardText->text, "+250");
  EXPECT_EQ(promo.texture->clearColor(), engine::Color::white);
  EXPECT_GE(promo.texture->clearCount(), 4);  // on creation and at every hide
}

TEST_F(WindowsTest, TwoWindowsUpTogetherGiveBackTheFirstValuesOnlyWhenTheLastCloses) {
  StartPromo();
  DiscordRig invite = StartDiscord();
  Time::setTimeScale(0.75f);
  AudioListener::SetVolume(0.5f);
  CP::HalvoraCrossPromoEvents::ShowCrossPromoWindowImmediately();
  Frames(2);
  DC::HalvoraDiscordEvents::ShowCrossPromoWindowImmediately();
  Frames(2);
  promo.ui->Hide();
  EXPECT_EQ(Time::timeScale(), 0.0f);  // the invite still holds the game
  invite.ui->Hide();
  EXPECT_EQ(Time::timeScale(), 0.75f);
  EXPECT_EQ(AudioListener::volume(), 0.5f);
  // A hide of a window that is not up touches nothing.
  Time::setTimeScale(0.25f);
  promo.ui->Hide();
  EXPECT_EQ(Time::timeScale(), 0.25f);
}

TEST_F(WindowsTest, TheGameRunsDuringTheShowDelayAndTheCloseButtonIsHeldBackAfterTheAnimation) {
  StartPromo();
  CP::HalvoraCrossPromoEvents::ShowCrossPromoWindowWithDelay();
  Seconds(0.9);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  Seconds(0.15);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // From the show on the close button is up; once the animation has played (0.5 s, then 0.1 s
  // of fading) it goes for a second of real time.
  EXPECT_TRUE(CloseShown());
  EXPECT_TRUE(promo.parts.action->gameObject()->activeSelf());
  Seconds(0.45);
  EXPECT_TRUE(CloseShown());
  Seconds(0.2);
  EXPECT_FALSE(CloseShown());
  Seconds(0.75);
  EXPECT_FALSE(CloseShown());
  // A second request while the wait runs starts it again.
  promo.ui->ShowCloseButton();
  Seconds(0.5);
  EXPECT_FALSE(CloseShown());
  Seconds(0.55);
  EXPECT_TRUE(CloseShown());
  // The play button hides both buttons and reports the click.
  int clicked = 0;
  engine::Subscription heard = CP::HalvoraCrossPromoEvents::OnDownloadButtonClicked.Subscribe([&] { ++clicked; });
  promo.parts.action->Press();
  EXPECT_EQ(clicked, 1);
  EXPECT_FALSE(CloseShown());
  EXPECT_FALSE(promo.parts.action->gameObject()->activeSelf());
}

TEST_F(WindowsTest, TheInviteHoldsItsCloseButtonBackFromTheShowOn) {
  StartPromo();
  DiscordRig invite = StartDiscord();
  DC::HalvoraDiscordEvents::ShowCrossPromoWindowImmediately();
  Frames(2);
  EXPECT_FALSE(invite.parts.close->gameObject()->activeSelf());
  EXPECT_TRUE(invite.parts.action->gameObject()->activeSelf());
  EXPECT_EQ(invite.parts.rewardText->text, "+200");
  Seconds(0.1 + 0.1 + 1.9);  // the show delay, the fade, most of the two seconds
  EXPECT_FALSE(invite.parts.close->gameObject()->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(invite.parts.close->gameObject()->activeSelf());
  // The hide request plays the reward ending, then closes.
  DC::HalvoraDiscordEvents::HideDiscordWindow();
  Seconds(1.05);
  EXPECT_TRUE(invite.parts.rewardEffect->activeSelf());
  Seconds(1.05);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(WindowsTest, BodyItemsPopOneAfterAnotherAndTheBadgeGrowsOnUnscaledTime) {
  StartPromo(5);
  CP::HalvoraCrossPromoEvents::ShowCrossPromoWindowImmediately();
  // The items are set to nothing when their animation begins, then each grows from there.
  ASSERT_TRUE(world->RunUntil([this] { return promo.parts.bodyItems[0]->transform()->localScale.x == 0; }, 120));
  int firstPop = -1, lastPop = -1;
  for (int frame = 0; frame < 120 && lastPop < 0; ++frame) {
    Frames(1);
    if (firstPop < 0 && promo.parts.bodyItems[0]->transform()->localScale.x > 0) firstPop = frame;
    if (lastPop < 0 && promo.parts.bodyItems[4]->transform()->localScale.x > 0) lastPop = frame;
  }
  ASSERT_GE(firstPop, 0);
  EXPECT_NEAR((lastPop - firstPop) / 60.0, 0.2, 1.5 / 60.0);
  Seconds(1);
  for (GameObject* item : promo.parts.bodyItems) EXPECT_NEAR(item->transform()->localScale.x, 1.0f, 1e-4f);
  EXPECT_NEAR(promo.parts.rewardHolder->alpha, 1.0f, 1e-4f);
  EXPECT_NEAR(promo.parts.rewardHolder->transform()->localScale.y, 1.0f, 1e-4f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(WindowsTest, AShowDuringTheLastHidesFadeStaysUp) {
  StartPromo();
  CP::HalvoraCrossPromoEvents::ShowCrossPromoWindowImmediately();
  UntilUp(promo.parts);
  promo.ui->Hide();
  Frames(2);  // the fade-out has not ended
  CP::HalvoraCrossPromoEvents::ShowCrossPromoWindowImmediately();
  Seconds(1);
  EXPECT_TRUE(promo.parts.content->gameObject()->activeInHierarchy());
  EXPECT_TRUE(promo.parts.content->interactable);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(WindowsTest, DecorationsTurnOnUnscaledTimeAndBreatheOnlyOnceTheGameRuns) {
  GameObject* spinner = UiObject("Spinner", nullptr);
  spinner->SetActive(false);
  auto* rotator = spinner->AddComponent<DC::Rotator>();
  rotator->axis = engine::Vector3(0, 0, 1);
  rotator->time = engine::Vector2(1, 1);
  GameObject* badge = UiObject("Badge", nullptr);
  badge->SetActive(false);
  auto* scaler = badge->AddComponent<CP::UpDownScaler>();
  scaler->randomStartTime = engine::Vector2(0.5f, 0.5f);
  scaler->scaleAmplitude = engine::Vector3(0.5f, 0.5f, 0);
  scaler->scaleTime = 1;
  Time::setTimeScale(0);
  spinner->SetActive(true);
  badge->SetActive(true);
  EXPECT_EQ(scaler->finishScale, engine::Vector3(1.5f, 1.5f, 1));
  Seconds(0.5);
  EXPECT_NEAR(std::fabs(spinner->transform()->localEulerAngles().z - 180.0f), 0.0f, 8.0f);
  Seconds(2);
  EXPECT_EQ(badge->transform()->localScale, engine::Vector3::one);  // frozen: the start delay never ends
  Time::setTimeScale(1);
  Seconds(0.5 + 0.25);
  EXPECT_GT(badge->transform()->localScale.x, 1.1f);
  badge->SetActive(false);
  const engine::Vector3 stopped = badge->transform()->localScale;
  Seconds(0.5);
  EXPECT_EQ(badge->transform()->localScale, stopped);
}

}  // namespace
