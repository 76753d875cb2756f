// The rate popup: once per install (a preference that survives restarts), nothing before the
// start-up hook, the game's own dialog as the provider, and the store's in-app review with the
// store page when the review cannot be shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Links.h"
#include "studio/rate_popup/AndroidRatePopupProvider.h"
#include "studio/rate_popup/IRateUsUIProvider.h"
#include "studio/rate_popup/RatePopupController.h"

namespace {

using engine::bridge::FakeJava;
using Wexlor::Features::RatePopup::AndroidRatePopupProvider;
using Wexlor::Features::RatePopup::RatePopupController;

/// The game's dialog as a data asset that counts its shows.
class CountingDialog : public engine::DataAsset, public Core::IRateUsUIProvider {
 public:
  // Counts the requests that got as far as the dialog, whatever the stored preference says.
  int shows = 0;
  // Makes the dialog known to the game. Tests call it by hand, so a case that leaves it out runs
  // without a dialog.
  void Awake() { Publish(this, this); }

 protected:
  void InternalShowPopup() override { ++shows; }
};

// The test framework makes a new object for each case, so the dialog starts with a count of zero.
// The world is declared first and therefore outlives the dialog.
struct RatePopup : ::testing::Test {
  engine::TestWorld world;
  std::string folder;
  CountingDialog dialog;

  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    folder = engine::Application::UseTemporaryDataPath();
    FakeJava::Reset();
    engine::Links::ClearRecord();
    // The provider is static and would carry over from an earlier case. Without it the controller
    // is back in its state before Initialize.
    RatePopupController::ratePopupProvider.reset();
  }
  void TearDown() override {
    // Closed before the folder is deleted, since the preferences are kept in it.
    engine::Prefs::Close();
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be deleted does not
    // break the tear-down.
    std::filesystem::remove_all(folder, ec);
  }
  // Other classes may have a method of the same name, so the class is compared too. Each
  // comparison adds 1 or 0.
  static size_t ReviewRequests() {
    size_t n = 0;
    for (const auto& call : FakeJava::CallsTo("showRatePopup")) n += call.className == FakeJava::RatePopupWrapper;
    return n;
  }
};

TEST_F(RatePopup, ItShowsOncePerInstallAndNothingBeforeTheStartUpHook) {
  dialog.Awake();
  int announced = 0;
  engine::Subscription s = RatePopupController::OnRatePopupShown.Subscribe([&] { ++announced; });
  RatePopupController::ShowRatePopup();  // no provider yet
  EXPECT_EQ(dialog.shows, 0);
  // A request that came too early leaves no mark, so it does not use up the one showing.
  EXPECT_FALSE(engine::Prefs::HasKey("RatePopupShown"));

  RatePopupController::Initialize();
  RatePopupController::ShowRatePopup();
  // The second request in the same run is dropped: one show, one announcement, and the preference
  // stays at 1.
  RatePopupController::ShowRatePopup();
  EXPECT_EQ(dialog.shows, 1);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(engine::Prefs::GetInt("RatePopupShown"), 1);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, "RatePopup: Showing Rate Popup window..."));

  // A later launch on the same store.
  engine::Prefs::Close();
  // Opening the same folder again means that the mark has to come from the stored preferences and
  // not from memory.
  ASSERT_TRUE(engine::Prefs::Open(folder));
  RatePopupController::Initialize();
  EXPECT_TRUE(RatePopupController::IsRatePopupShown());
  RatePopupController::ShowRatePopup();
  EXPECT_EQ(dialog.shows, 1);
}

TEST_F(RatePopup, WithoutTheGamesDialogTheRequestIsReported) {
  // The provider exists from here on, but the dialog has not been published because Awake was not
  // called.
  RatePopupController::Initialize();
  int announced = 0;
  engine::Subscription s = RatePopupController::OnRatePopupShown.Subscribe([&] { ++announced; });
  RatePopupController::ShowRatePopup();
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "no rate-us provider is set up"));
  // Nothing went up, so nothing counts as shown: the next request, with the dialog set up, shows it.
  EXPECT_FALSE(engine::Prefs::HasKey("RatePopupShown"));
  EXPECT_FALSE(RatePopupController::IsRatePopupShown());
  EXPECT_EQ(announced, 0);
  // No second Initialize follows, so the provider has to look for the dialog at each request and
  // not just at start-up.
  dialog.Awake();
  RatePopupController::ShowRatePopup();
  EXPECT_EQ(dialog.shows, 1);
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(RatePopupController::IsRatePopupShown());
}

TEST_F(RatePopup, TheReviewOpensTheStorePageOnlyWhenItCannotBeShownAndEachRequestEnds) {
  struct Case {
    std::string answer;
    std::vector<std::string> opened;
  };
  // "done" and "ok" both end the request quietly. "fail" opens the store page, whose link ends in
  // the application's identifier.
  const std::vector<Case> cases = {{"done", {}}, {"ok", {}}, {"fail", {"market://details?id=com.wexlor.chaincrawl"}}};
  for (const Case& c : cases) {
    engine::Links::ClearRecord();
    FakeJava::reviewAnswer = c.answer;
    AndroidRatePopupProvider::ShowRatePopupStatic();
    // The object that takes the answer exists as soon as the request is made and must be gone two
    // frames later, whatever the answer.
    EXPECT_NE(engine::GameObject::Find(AndroidRatePopupProvider::ObjectName), nullptr);
    world.RunFrames(2);
    EXPECT_EQ(engine::GameObject::Find(AndroidRatePopupProvider::ObjectName), nullptr) << c.answer;
    // Compares the whole list, so a page opened twice or without need fails as well.
    EXPECT_EQ(engine::Links::Opened(), c.opened) << c.answer;
  }
  // The Java record is not cleared inside the loop, so this is one request for each of the three
  // cases.
  EXPECT_EQ(ReviewRequests(), 3u);
}

TEST_F(RatePopup, TwoRunningRequestsTakeOneAnswerEachOldestFirst) {
  // With no answer set, the fake stays silent and both requests remain open together.
  FakeJava::reviewAnswer.reset();  // answers come from the test
  AndroidRatePopupProvider* first = AndroidRatePopupProvider::ShowRatePopupStatic();
  // The reference turns false once its object is destroyed, where the plain pointer would dangle.
  engine::Ref<AndroidRatePopupProvider> firstRef = first;
  engine::Ref<AndroidRatePopupProvider> second = AndroidRatePopupProvider::ShowRatePopupStatic();
  // Both objects have the same name, so the name cannot tell them apart. The older request must
  // take this answer and leave the newer one waiting.
  FakeJava::PostMessage(AndroidRatePopupProvider::ObjectName, "NativeReviewCallback", "fail");
  world.RunFrames(2);
  EXPECT_FALSE(firstRef);
  EXPECT_TRUE(second);
  EXPECT_EQ(engine::Links::Opened().size(), 1u);
  FakeJava::PostMessage(AndroidRatePopupProvider::ObjectName, "NativeReviewCallback", "done");
  world.RunFrames(2);
  EXPECT_FALSE(second);
  // Still the one page from the first answer, since "done" opens none.
  EXPECT_EQ(engine::Links::Opened().size(), 1u);
}

TEST_F(RatePopup, AStorePageWithoutAnIdentifierIsNotOpened) {
  engine::Application::SetIdentifier("");
  EXPECT_FALSE(AndroidRatePopupProvider::OpenStore());
  EXPECT_TRUE(engine::Links::Opened().empty());
  // Also puts back the identifier that the store link in the review test above is built from.
  engine::Application::SetIdentifier("com.wexlor.chaincrawl");
  EXPECT_TRUE(AndroidRatePopupProvider::OpenStore());
}

}  // namespace
