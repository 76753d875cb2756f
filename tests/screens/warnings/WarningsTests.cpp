// The three toasts on the shipped templates: the time-out between toasts, the toast's life, a
// toast asked for again while it shrinks, and the not-enough-currency toast removed at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/IWarningUIProvider.h"
#include "screens/warnings/NoInternetWarningUIProvider.h"
#include "screens/warnings/NoMoneyWarningUIProvider.h"
#include "screens/warnings/NoRvAvailableWarningUIProvider.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using Core::UI::Providers::INoMoneyWarningUIProvider;
using Core::UI::Providers::INoRvAvailableWarningUIProvider;
using Core::UI::Providers::NoInternetWarningUIProvider;
using Core::UI::Providers::NoMoneyWarningUIProvider;
using Core::UI::Providers::NoRvAvailableWarningUIProvider;

class Warnings : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    world.dt = 0.05;
    noRv = Asset<NoRvAvailableWarningUIProvider>("data/ui/NoRvAvailableWarningUIProvider");
    noMoney = Asset<NoMoneyWarningUIProvider>("data/ui/NoMoneyWarningUIProvider");
    noRv->ManualAwake();
    noMoney->ManualAwake();
  }
  /// Runs until `seconds` of game time since the start, then asks for a no-rewarded-ad toast at
  /// the pointer; true when it was shown then.
  bool RequestAt(double seconds) {
    if (engine::Time::timeAsDouble() + 1e-9 < seconds) RunTo(seconds);
    const float before = noRv->LastDisplayTime();
    INoRvAvailableWarningUIProvider::Show();
    return noRv->LastDisplayTime() != before;
  }

  NoRvAvailableWarningUIProvider* noRv = nullptr;
  NoMoneyWarningUIProvider* noMoney = nullptr;
};

TEST_F(Warnings, AToastIsRefusedWithinTheTimeOutOfTheLastOneShownAndTheTimeOutStartsAgainAtEachAwake) {
  noRv->noRvAvailableWarningPrefab->showTime = 0.1f;  // no overlap: 0.1 + 1.5 + 0.1 < 2
  noRv->noRvAvailableWarningPrefab->hideTime = 0.1f;
  struct Case {
    double at;
    bool shown;
  };
  const std::vector<Case> table = {{1.0, false}, {2.5, true},  {3.5, false}, {4.5, false} /* exactly 2 s */,
                                   {4.6, true},  {10.0, true}, {11.9, false}, {12.1, true}};
  for (const Case& c : table) EXPECT_EQ(RequestAt(c.at), c.shown) << "at " << c.at;
  EXPECT_NE(noRv->Spawned(), nullptr);
  RunTo(13.75);
  EXPECT_NE(noRv->Spawned(), nullptr);
  RunTo(13.85);
  EXPECT_EQ(noRv->Spawned(), nullptr);  // 0.1 + 1.5 + 0.1 after 12.1
  EXPECT_TRUE(container->registeredUI.empty());
  EXPECT_FALSE(RequestAt(13.9));
  noRv->ManualAwake();  // a scene that lists it was set up
  EXPECT_TRUE(RequestAt(14.0));
}

TEST_F(Warnings, TheToastGrowsAtThePlaceAskedStaysAndShrinksAway) {
  RunTo(3.0);
  Core::UI::Providers::INoInternetWarningUIProvider::Show(engine::Vector3(300, 400, 0));  // no provider awoken
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "NoInternetWarningUIProvider.Show: no warning provider"));
  Asset<NoInternetWarningUIProvider>("data/ui/NoInternetWarningUIProvider")->ManualAwake();
  Core::UI::Providers::INoInternetWarningUIProvider::Show(engine::Vector3(300, 400, 0));
  auto* toast = Asset<NoInternetWarningUIProvider>("data/ui/NoInternetWarningUIProvider")->Spawned();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(LayerChildren(10), (std::vector<std::string>{"NoInternetWarning"}));
  engine::Transform* content = toast->content.Get();
  EXPECT_EQ(content->position().x, 300);
  EXPECT_EQ(content->position().y, 400);
  EXPECT_EQ(content->localScale.x, 0);
  EXPECT_TRUE(content->gameObject()->activeSelf());
  RunFor(0.2);
  EXPECT_EQ(content->localScale.x, 1);  // grown (0.15 s), at full size for 1.5 s
  RunFor(1.4);
  EXPECT_EQ(content->localScale.x, 1);
  RunFor(0.3);
  EXPECT_TRUE(LayerChildren(10).empty());
}

TEST_F(Warnings, AToastAskedForAgainWhileItShrinksGrowsBackToItsFullSizeAndIsReleasedOnce) {
  auto* view = noRv->noRvAvailableWarningPrefab;
  view->showTime = 0.3f;  // 0.3 + 1.5 + 0.6 > the 2 s time-out
  view->hideTime = 0.6f;
  ASSERT_TRUE(RequestAt(2.5));
  engine::Ref<engine::GameObject> toast = noRv->Spawned()->gameObject();
  engine::Transform* content = noRv->Spawned()->content.Get();
  ASSERT_TRUE(RequestAt(4.6));  // the shrink began at 4.3
  EXPECT_EQ(noRv->Spawned()->gameObject(), toast.Get());
  RunTo(4.95);  // past the end of the first hide
  ASSERT_TRUE(toast);
  EXPECT_TRUE(content->gameObject()->activeSelf());
  EXPECT_EQ(content->localScale.x, 1);  // grown back to the size of its first show
  EXPECT_EQ(container->registeredUI.size(), 1u);
  RunTo(6.95);
  EXPECT_TRUE(toast);
  RunTo(7.1);
  EXPECT_FALSE(toast);
  EXPECT_TRUE(container->registeredUI.empty());
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u);
}

TEST_F(Warnings, TheNotEnoughCurrencyToastCanBeRemovedAtOnce) {
  RunTo(2.5);
  INoMoneyWarningUIProvider::HideImmediately();  // no toast: nothing
  INoMoneyWarningUIProvider::Show(engine::Vector3(500, 500, 0));
  engine::Ref<engine::GameObject> toast = noMoney->Spawned()->gameObject();
  RunFor(0.05);
  INoMoneyWarningUIProvider::HideImmediately();
  EXPECT_FALSE(toast);
  EXPECT_EQ(noMoney->Spawned(), nullptr);
  EXPECT_TRUE(container->registeredUI.empty());
  RunFor(3.0);
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u);
  INoMoneyWarningUIProvider::Hide();  // nothing to hide
}

}  // namespace
