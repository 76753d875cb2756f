// The talents tab on the shipped templates, made by the main menu: its rows and cell states, the
// info panel, buying with currency (exactly once) and with an ad, the scroll to the next talent,
// and the rows after a relaunch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/stats/AllStatsInfo.h"
#include "core/services/Service.h"
#include "core/ui/IMenuUIProvider.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/talents/TalentService.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "screens/menu/MenuUIProvider.h"
#include "screens/talents/TalentsScreen.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using namespace Core::MainMenu::Talents;
using Core::MainMenu::IMenuUIProvider;
using Core::MainMenu::MenuUIProvider;
using Infrastructure::Services::Service;
using S = TalentState;
constexpr ConsumableType Soft = ConsumableType::SoftCurrency;

// Every test here calls Open first: it fills `screen`, which Rows, Panel and Select dereference
// without a check.
class TalentsTab : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    stats = Asset<AllStatsInfo>("data/services/AllStatsInfo");
    stats->OnServiceCreated();
  }

  /// Boots at `level` (the talents open at level 2), sets the menu up and opens the talents tab.
  void Open(int level = 2) {
    Boot(level);
    auto* provider = Asset<MenuUIProvider>("data/ui/MenuUIProvider");
    provider->ManualAwake();
    MenuUIProvider::Show();
    RunFor(0.5);
    IMenuUIProvider::SwitchCurrentTab([] { IMenuUIProvider::ShowTalentsTab(); });
    RunFor(0.5);
    screen = dynamic_cast<TalentsScreen*>(MenuUIProvider::TalentsTab());
    ASSERT_NE(screen, nullptr);
  }

  /// "main/ad" states of every row, e.g. "A/A L L/L".
  std::string Rows() const {
    std::string out;
    // Writes one group per bar, in bar order: the main talent's letter, then a slash and the ad
    // talent's letter if the bar has one. "P/A P" is a bought row 0 whose ad talent can still be
    // had, then a bought row 1 without one. A state outside the three known ones gives "?", so it
    // shows up as a mismatch in the compared string.
    auto code = [](const TalentView* v) {
      switch (v->State()) {
        case S::Purchased: return "P";
        case S::Available: return "A";
        case S::Locked: return "L";
        default: return "?";
      }
    };
    for (const auto& bar : screen->Bars()) {
      if (!out.empty()) out += " ";
      out += code(bar->GetTalentView());
      if (bar->HasAdTalent()) out += std::string("/") + code(bar->AdTalentView());
    }
    return out;
  }

  TalentsInfoPanel& Panel() { return *screen->InfoBox(); }
  // `row` counts from 0 and is not range-checked. Pass `ad` only for a row that carries an ad
  // talent, which here means an even one.
  void Select(int row, bool ad = false) {
    TalentBar& bar = *screen->Bars()[static_cast<size_t>(row)];
    (ad ? bar.AdTalentView() : bar.GetTalentView())->selectButton->Press();
  }
  ResourcesData& Resources() { return Service::Get<ResourcesData>(); }

  AllStatsInfo* stats = nullptr;
  TalentsScreen* screen = nullptr;
};

TEST_F(TalentsTab, AFreshTrackShowsTheNextTalentAndTwoLockedOnes) {
  Open();
  EXPECT_EQ(Rows(), "A/A L L/L");
  EXPECT_EQ(IMenuUIProvider::CurrentTab(), screen);
  EXPECT_TRUE(screen->content->gameObject()->activeSelf());
  TalentView* locked = screen->Bars()[1]->GetTalentView();
  EXPECT_TRUE(locked->grayscaleEffect->enabled());
  EXPECT_FALSE(screen->Bars()[0]->GetTalentView()->grayscaleEffect->enabled());
  EXPECT_FALSE(screen->Bars()[1]->AdTalentView()->gameObject()->activeSelf()) << "odd rows carry no ad talent";
}

TEST_F(TalentsTab, ThePanelShowsTheBonusAndTheCostColouredByTheBalance) {
  Open();
  Select(0);
  ASSERT_TRUE(Panel().IsDisplayed());
  EXPECT_EQ(Panel().titleText->text, "Damage");
  // rfind with position 0 can only match at the start, so this is a prefix test and leaves the
  // size of the bonus free to change.
  EXPECT_EQ(Panel().infoText->text.rfind("Damage +", 0), 0u) << Panel().infoText->text;
  EXPECT_EQ(Panel().costText->text, "200");
  EXPECT_EQ(Panel().costText->color, Panel().purchaseUnavailableColor);
  EXPECT_FALSE(Panel().adButton->gameObject()->activeSelf());
  // The balance was 0, so this makes it exactly the cost of 200: a balance equal to the cost
  // already gets the "available" colour. The row is pressed again so that the colour is read from
  // a fresh selection.
  Resources().Add(Soft, 200, "test");
  Select(0);
  EXPECT_EQ(Panel().costText->color, Panel().purchaseAvailableColor);

  // An ad talent: the watch-ad button, the cost text untouched.
  Panel().costText->text = "untouched";
  // The marker written to the cost text just before would be lost if selecting an ad talent set
  // the cost.
  Select(0, true);
  EXPECT_TRUE(Panel().IsAdTalent());
  EXPECT_TRUE(Panel().adButton->gameObject()->activeSelf());
  EXPECT_FALSE(Panel().purchaseButton->gameObject()->activeSelf());
  EXPECT_EQ(Panel().costText->text, "untouched");
}

TEST_F(TalentsTab, BuyingPaysOnceAddsARowAndScrollsToTheNextTalent) {
  Open();
  Resources().Add(Soft, 1000, "test");
  Select(0);
  // Read after Select, so that only the two purchase presses below can change the count.
  const size_t taps = Taps();
  Panel().purchaseButton->Press();
  Panel().purchaseButton->Press();  // a second tap during the hide
  // 1000 - 200 = 800. No frame runs between the two presses, so a second payment would already
  // show here.
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 800) << "paid once";
  EXPECT_EQ(TalentService::saveData.purchasedTalents, std::vector<int>{0});
  EXPECT_EQ(Taps(), taps + 1) << "the second tap finds the panel closing and does nothing";
  EXPECT_FALSE(Panel().IsDisplayed());
  // Buying talent 0 makes talent 1 the next one, and a fourth row appears so that two locked rows
  // still follow it. Row 0's ad talent stays open after the main one is bought.
  EXPECT_EQ(Rows(), "P/A A L/L L");
  ASSERT_TRUE(screen->autoScroll->IsScrolling());
  // Long enough for the scroll to finish; only then does the content rest at the target of row 1.
  RunFor(1.0);
  EXPECT_FLOAT_EQ(screen->autoScroll->ContentY(), screen->autoScroll->TargetY(1));
}

TEST_F(TalentsTab, ExactlyTheCostLeavesNothingAndTooLittleShowsTheToastAndSpendsNothing) {
  Open();
  // 50 short of the cost of 200. The refused purchase leaves the panel open, which is why the
  // second press further down needs no new Select.
  Resources().Add(Soft, 150, "test");
  Select(0);
  Panel().purchaseButton->Press();
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 150);
  EXPECT_TRUE(TalentService::saveData.purchasedTalents.empty());
  EXPECT_TRUE(Panel().IsDisplayed());
  // Either sign of the toast is enough: its name in the log or any child on layer 10.
  EXPECT_TRUE(engine::Debug::Contains("NoMoneyWarning") || !LayerChildren(10).empty());
  // 150 + 50 = 200, the boundary case: a balance equal to the cost is accepted and leaves 0.
  Resources().Add(Soft, 50, "test");
  Panel().purchaseButton->Press();
  EXPECT_FLOAT_EQ(Resources().GetValue(Soft), 0);
  EXPECT_EQ(TalentService::saveData.purchasedTalents, std::vector<int>{0});
}

TEST_F(TalentsTab, AnAdTalentIsBoughtWhenTheAdEndsWithSuccessAndAddsNoRow) {
  Open();
  Select(0, true);
  Panel().adButton->Press();
  EXPECT_TRUE(TalentService::saveData.purchasedAdTalents.empty()) << "not before the ad ends";
  ads->CloseRewarded(true);
  EXPECT_EQ(TalentService::saveData.purchasedAdTalents, std::vector<int>{0});
  // Only the ad half of row 0 changes. The main talent is still the next one to buy, so no row is
  // added and there is nothing to scroll to.
  EXPECT_EQ(Rows(), "A/P L L/L");
  EXPECT_FALSE(screen->autoScroll->IsScrolling());
  EXPECT_FALSE(Panel().IsDisplayed());

  // A failed ad buys nothing.
  ads->rewardedReady = true;
  // Set directly in the saved data, without a purchase. Index 2 is the last of the three rows the
  // screen already shows.
  TalentService::saveData.purchasedTalents = {0, 1};  // row 2 opens its ad talent
  Select(2, true);
  Panel().adButton->Press();
  ads->CloseRewarded(false);
  EXPECT_EQ(TalentService::saveData.purchasedAdTalents, std::vector<int>{0});
}

TEST_F(TalentsTab, AfterARelaunchTheRowsContinueWithTwoLockedTalents) {
  Open();
  Resources().Add(Soft, 100000, "test");
  // Buying talent i makes talent i + 1 available, so the rows have to be bought in order. The half
  // second lets the panel finish hiding, since a press on a closing panel does nothing.
  for (int i = 0; i < 5; ++i) {
    Select(i);
    Panel().purchaseButton->Press();
    RunFor(0.5);
  }
  ASSERT_EQ(TalentService::TargetTalentIndex(), 5);
  const std::string before = Rows();
  // Eight rows: five bought, the next one at index 5, and two locked after it.
  EXPECT_EQ(before, "P/A P P/A P P/A A L/L L");

  // A new launch makes a new tab from the saved record.
  engine::Destroy(screen->gameObject());
  MenuUIProvider::talentsTab.Reset();
  RunFor(0.1);
  Relaunch();
  MenuUIProvider::CreateTalentsTab();
  IMenuUIProvider::SwitchCurrentTab([] { IMenuUIProvider::ShowTalentsTab(); });
  RunFor(0.5);
  screen = dynamic_cast<TalentsScreen*>(MenuUIProvider::TalentsTab());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Rows(), before);
  EXPECT_FLOAT_EQ(screen->autoScroll->ContentY(), screen->autoScroll->TargetY(5)) << "opened at the next talent";
}

}  // namespace
