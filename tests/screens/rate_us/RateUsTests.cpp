// The rate-us flow: when it asks (a completed level at or past the remote level, then the delay
// in game time), that it asks once across restarts, and the five-star dialog with the in-app
// review and the store page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot/ILevelsManager.h"
#include "platform/engine/ui/Image.h"
#include "screens/rate_us/RateUsPopup.h"
#include "screens/rate_us/RateUsService.h"
#include "screens/rate_us/RateUsUIProvider.h"
#include "studio/rate_popup/AndroidRatePopupProvider.h"
#include "studio/rate_popup/RatePopupController.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using Core::RateUsUIProvider;
using Core::Level::ILevelsManager;
using engine::bridge::FakeJava;
using Wexlor::Features::RatePopup::AndroidRatePopupProvider;
using Wexlor::Features::RatePopup::RatePopupController;
using Wexlor::Features::RatePopup::RateUsPopup;

// Compared with whole log lines for equality, so the colour tags are part of the text.
const std::string Triggered = "<color=#FFEB04>RateUs popup has been triggered.</color>";
const std::string Window = "UIContainer/--- 10 ---/RateUsPopup/Content/Window/";

// SetUp does not boot. Each test calls Boot itself, after Remote when it needs other values than
// the shipped ones.
class RateUs : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // The Java calls and the opened links are kept in static records, so they are cleared before
    // each test to keep the counts its own.
    FakeJava::Reset();
    engine::Links::ClearRecord();
    RatePopupController::Initialize();
    ui = Asset<RateUsUIProvider>("data/ui/RateUsUIProvider");
    ui->ManualAwake();
  }
  // Only stores the text. The service takes it in at boot or through HandleRemoteData, so call
  // this before either.
  void Remote(const std::string& json) { HalvoraSpace::HalvoraManager::remoteConfig.RateUsData = json; }
  // Raises the event alone. The level index does not move with it, so a test that needs another
  // level sets gameLevelIndex first.
  static void State(LevelState s) { ILevelsManager::OnLevelStateChanged(s); }
  // Counts over the captured log, which a Relaunch does not clear. A test that spans two launches
  // therefore sees a running total.
  static size_t TriggeredLines() {
    size_t n = 0;
    for (const std::string& line : engine::Debug::Texts(engine::LogType::Log)) n += line == Triggered;
    return n;
  }
  static std::string Stored(const std::string& key) { return engine::Prefs::GetString(key, "<none>"); }
  static size_t ReviewRequests() {
    size_t n = 0;
    for (const auto& call : FakeJava::CallsTo("showRatePopup")) n += call.className == FakeJava::RatePopupWrapper;
    return n;
  }
  /// Opens the dialog as the rate popup does and lets its show end.
  RateUsPopup* OpenDialog() {
    RatePopupController::ShowRatePopup();
    RunFor(0.5);
    return ui->SpawnedPopup();
  }
  // Draws the row as text, for example "***.." for three stars. A star counts as lit only when it
  // has both the active sprite and its shine, so a half updated star shows as a dot.
  static std::string Stars(const RateUsPopup* popup) {
    std::string out;
    for (const RateUsPopup::Star& s : popup->stars)
      out += s.image->sprite == popup->activeStar && s.shiny->enabled() ? "*" : ".";
    return out;
  }

  RateUsUIProvider* ui = nullptr;
};

TEST_F(RateUs, ItAsksAfterTheDelayFollowingTheFirstCompletedLevelAtTheRemoteLevel) {
  Remote(R"({"showAfterCompleteLevel":3,"showDelayInSeconds":2})");
  Boot(1);
  State(LevelState::Completed);
  Saved().gameLevelIndex.SetValue(2);
  State(LevelState::Completed);
  // The level now qualifies, but the state does not: none of the six states below may start the
  // delay, and neither did the completed levels 1 and 2 above.
  Saved().gameLevelIndex.SetValue(3);
  for (LevelState s : {LevelState::Failed, LevelState::Revive, LevelState::Started, LevelState::Pause,
                       LevelState::UpgradesStarted, LevelState::UpgradesCompleted})
    State(s);
  RunFor(5.0);
  EXPECT_EQ(TriggeredLines(), 0u);
  EXPECT_EQ(Stored("rate_us"), "<none>");

  State(LevelState::Completed);
  const double askedAt = engine::Time::timeAsDouble();
  // The two waits bracket the 2 s delay, 0.1 s before its end and 0.05 s after it. Both are
  // measured from the same start, so the first wait adds no drift to the second.
  RunTo(askedAt + 1.9);
  EXPECT_EQ(TriggeredLines(), 0u);
  RunTo(askedAt + 2.05);
  EXPECT_EQ(TriggeredLines(), 1u);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "RatePopup: Showing Rate Popup window..."));
  // There are two separate records: rate_us belongs to the flow, and RatePopupShown below belongs
  // to the popup controller.
  EXPECT_EQ(Stored("rate_us"), R"({"isDisplayed":true})");
  EXPECT_EQ(engine::Prefs::GetInt("RatePopupShown", 0), 1);
  EXPECT_NE(ui->SpawnedPopup(), nullptr);

  State(LevelState::Completed);
  RunFor(5.0);
  EXPECT_EQ(TriggeredLines(), 1u);
}

TEST_F(RateUs, TheDelayStandsStillWhileTheGameIsPaused) {
  Boot(1);  // shipped values: after level 1, 1 s
  State(LevelState::Completed);
  engine::Time::setTimeScale(0);
  // Five times the shipped delay goes by, so a delay measured on the real clock would end here.
  world.RunSeconds(5.0);  // of real time: game time stands still
  EXPECT_EQ(TriggeredLines(), 0u);
  engine::Time::setTimeScale(1);
  // The whole second is still to come, because the pause began before any of the delay had run.
  RunFor(1.05);
  EXPECT_EQ(TriggeredLines(), 1u);
}

TEST_F(RateUs, OnceAskedARestartStaysIdleAndTheDialogIsNeverShownAgain) {
  Boot(1);
  State(LevelState::Completed);
  RunFor(1.1);
  ASSERT_EQ(TriggeredLines(), 1u);
  // The dialog is put away before the restart, so that the null at the end of the test means no
  // new one was shown.
  RateUsUIProvider::HidePopup();
  RunFor(0.5);

  Relaunch();
  ui->ManualAwake();
  EXPECT_EQ(Stored("rate_us"), R"({"isDisplayed":true})");
  State(LevelState::Completed);
  RunFor(3.0);
  // The one line is from the first launch; the second launch added none.
  EXPECT_EQ(TriggeredLines(), 1u);
  RatePopupController::ShowRatePopup();  // asked by anyone else: shown once per install
  EXPECT_EQ(ui->SpawnedPopup(), nullptr);
}

TEST_F(RateUs, LeavingDuringTheDelayAsksAgainAfterTheNextQualifyingLevel) {
  Boot(1);
  State(LevelState::Completed);
  RunFor(0.5);
  Relaunch();  // before the delay ended
  // The flow writes its record when the popup goes up and not when the delay starts, so leaving
  // early does not use up the one request.
  EXPECT_EQ(Stored("rate_us"), "<none>");
  // A delay that was cut off is not taken up again at launch. It needs a new completed level,
  // which follows.
  RunFor(3.0);
  EXPECT_EQ(TriggeredLines(), 0u);
  State(LevelState::Completed);
  RunFor(1.1);
  EXPECT_EQ(TriggeredLines(), 1u);
}

TEST_F(RateUs, APopupThatCouldNotGoUpIsNotRecordedAndALaterLaunchAsksAgain) {
  Boot(1);
  RatePopupController::ratePopupProvider.reset();  // the popup's start-up hook has not run
  State(LevelState::Completed);
  RunFor(1.1);
  // The line is logged before the popup is tried, so it counts here although nothing went up. The
  // record is left unwritten, and that is what lets the next launch ask again.
  EXPECT_EQ(TriggeredLines(), 1u);
  EXPECT_EQ(Stored("rate_us"), "<none>");
  EXPECT_FALSE(RatePopupController::IsRatePopupShown());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "RateUs: the rate popup could not be shown"));
  State(LevelState::Completed);  // the flow stays quiet for the rest of this run
  RunFor(2.0);
  EXPECT_EQ(TriggeredLines(), 1u);

  Relaunch();
  // The provider was reset above, so the controller has to be initialized again before the popup
  // can show.
  RatePopupController::Initialize();
  ui->ManualAwake();
  State(LevelState::Completed);
  RunFor(1.1);
  // One line from the launch that failed and one from this launch.
  EXPECT_EQ(TriggeredLines(), 2u);
  EXPECT_NE(ui->SpawnedPopup(), nullptr);
  EXPECT_EQ(Stored("rate_us"), R"({"isDisplayed":true})");
}

TEST_F(RateUs, ABrokenRemoteTextKeepsTheAuthoredValues) {
  // Three kinds of failure: text that is no JSON, JSON that is not an object, and an object with a
  // field of the wrong type. Each must leave all three values as they were authored.
  for (const char* text : {"{not json", "[1,2]", R"({"showAfterCompleteLevel":"three"})"}) {
    Remote(text);
    auto* service = Asset<RateUsService>("data/services/RateUsService");
    service->HandleRemoteData();
    EXPECT_TRUE(service->remoteData.isEnabled) << text;
    EXPECT_EQ(service->remoteData.showAfterCompleteLevel, 1) << text;
    EXPECT_EQ(service->remoteData.showDelayInSeconds, 1) << text;
  }
  // At least one error for each of the three texts.
  EXPECT_GE(engine::Debug::Count(engine::LogType::Error), 3u);
  // And the flow still runs on them.
  Boot(1);
  State(LevelState::Completed);
  RunFor(1.1);
  EXPECT_EQ(TriggeredLines(), 1u);
}

TEST_F(RateUs, SwitchedOffRemotelyItNeverListensNorWrites) {
  Remote(R"({"isEnabled":false})");
  // Level 4 is past the shipped level 1, so the switch alone keeps the flow quiet.
  Boot(4);
  State(LevelState::Completed);
  RunFor(3.0);
  EXPECT_EQ(TriggeredLines(), 0u);
  EXPECT_EQ(Stored("rate_us"), "<none>");
  EXPECT_FALSE(Asset<RateUsService>("data/services/RateUsService")->IsWaiting());
}

TEST_F(RateUs, TheDialogOpensFullAndFourOrFiveStarsAskForTheReview) {
  Boot();
  RateUsPopup* popup = OpenDialog();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(LayerChildren(10), (std::vector<std::string>{"RateUsPopup"}));
  EXPECT_EQ(popup->Rating(), 5);
  EXPECT_EQ(Stars(popup), "*****");

  ASSERT_EQ(Click(Window + "Stars/Star3"), "");
  EXPECT_EQ(popup->Rating(), 3);
  EXPECT_EQ(Stars(popup), "***..");
  // Clears the taps so far, so that the count below is that of the apply button alone.
  haptics::Haptics::ClearRecord();
  // A Ref and not a plain pointer, because it turns false once the object is destroyed. That shows
  // the dialog outliving its unregistering until the hide ends.
  engine::Ref<engine::GameObject> dialog = popup->gameObject();
  ASSERT_EQ(Click(Window + "ApplyButton"), "");
  EXPECT_EQ(ReviewRequests(), 0u);  // three stars: the dialog only closes
  EXPECT_EQ(Taps(), 1u);
  EXPECT_TRUE(container->registeredUI.empty()) << "unregistered before its hide";
  EXPECT_TRUE(dialog);
  RunFor(0.5);
  EXPECT_FALSE(dialog);

  // A new dialog (the flow shows one per install; the provider itself can show more).
  Core::IRateUsUIProvider::ShowPopup();
  RunFor(0.5);
  popup = ui->SpawnedPopup();
  ASSERT_EQ(Click(Window + "Stars/Star4"), "");
  ASSERT_EQ(Click(Window + "ApplyButton"), "");
  // The first total above zero: the three star dialog asked for nothing, and four stars are
  // enough.
  EXPECT_EQ(ReviewRequests(), 1u);
  // This object exists only while an answer from the Java side is awaited, and it goes once the
  // answer is in.
  EXPECT_NE(engine::GameObject::Find(AndroidRatePopupProvider::ObjectName), nullptr);
  world.RunFrames(2);  // the review answers "done"
  EXPECT_EQ(engine::GameObject::Find(AndroidRatePopupProvider::ObjectName), nullptr);
  // The store page is the fallback for a failed review, so a review that was shown opens no link.
  EXPECT_TRUE(engine::Links::Opened().empty());
  RunFor(0.5);

  // Closing never asks.
  Core::IRateUsUIProvider::ShowPopup();
  RunFor(0.5);
  ASSERT_EQ(Click(Window + "CloseButton"), "");
  RunFor(0.5);
  // Still the one request from before, although this dialog was closed with its five opening
  // stars.
  EXPECT_EQ(ReviewRequests(), 1u);
  EXPECT_EQ(ui->SpawnedPopup(), nullptr);
}

TEST_F(RateUs, AReviewThatCannotBeShownOpensTheStorePage) {
  Boot();
  // Set before the dialog is used, because the answer comes within two frames of the request.
  FakeJava::reviewAnswer = "fail";
  OpenDialog();
  ASSERT_EQ(Click(Window + "ApplyButton"), "");  // five stars
  world.RunFrames(2);
  EXPECT_EQ(engine::Links::Opened(), (std::vector<std::string>{"market://details?id=com.wexlor.chaincrawl"}));
  EXPECT_EQ(engine::GameObject::Find(AndroidRatePopupProvider::ObjectName), nullptr);

  // A wrapper that fails on the Java side gets no answer: the store page at once.
  FakeJava::RemoveMethod(FakeJava::RatePopupWrapper, "showRatePopup");
  AndroidRatePopupProvider::ShowRatePopupStatic();
  // The link opened by the failed review above and the one just opened, with no frame run in
  // between.
  EXPECT_EQ(engine::Links::Opened().size(), 2u);
  // The waiting object is gone one frame after the failure, although no answer will come for it.
  world.RunFrames(1);
  EXPECT_EQ(engine::GameObject::Find(AndroidRatePopupProvider::ObjectName), nullptr);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "RatePopup: the in-app review could not be asked for"));
}

TEST_F(RateUs, TheDialogChainQueuesAtTheOrderItsInternalOrderGives) {
  std::vector<float> orders;
  engine::Subscription s = ui->AddToChain().Subscribe(
      [&](const Core::UI::Providers::IUIChainProvider::AddToChainData& d) {
        orders.push_back(d.order);
        EXPECT_EQ(d.chainUI, ui->popupPrefab);
      });
  // The order runs against the internal one around a middle of 11, by at most one step: -2 gives
  // 12, 0 gives 11 and 3 gives 10.
  for (float internal : {-2.0f, 0.0f, 3.0f}) ui->InvokeAddToChain(internal, nullptr, nullptr, nullptr);
  EXPECT_EQ(orders, (std::vector<float>{12, 11, 10}));
}

}  // namespace
