/*
 * Checks the currency ledger: balances by type, tallies by place, type and direction, the events,
 * and the saved record. Start loads a service from whatever the preferences store holds, so a test
 * stages a launch by writing a record first, or by calling Reopen and then Start. Accepted changes
 * reach the events and the record; refused ones must leave balance, record and events as they
 * were. The last test stands apart and covers the icons listed by currency type and the view that
 * shows them.
 */
#include "meta/currencies/ResourcesData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "meta/currencies/AllResourcesData.h"
#include "meta/currencies/ResourceView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/core/saves/SaveFixture.h"

namespace {

using engine::Debug;
using engine::LogType;
constexpr ConsumableType Soft = ConsumableType::SoftCurrency;

struct ResourcesDataTest : SaveFixture {
  std::unique_ptr<ResourcesData> resources = engine::DataAsset::Create<ResourcesData>("ResourcesData");
  std::vector<std::string> events;
  // Declared last and so destroyed first, while the service and the events list that its handlers
  // write to still exist.
  engine::SubscriptionSet subs;

  // Subscribes after OnServiceCreated, so events holds what later calls raise and nothing from
  // loading. A second Start in one test replaces the service but does not clear events.
  void Start() {
    resources = engine::DataAsset::Create<ResourcesData>("ResourcesData");
    resources->OnServiceCreated();
    auto record = [this](const char* what) {
      return [this, what](ConsumableType t, float v, const std::string& place) {
        events.push_back(fmt::format("{} {} {:g} {}", what, static_cast<int>(t), v, place));
      };
    };
    subs += resources->OnValueChanged.Subscribe(record("changed"));
    subs += resources->OnValueAdded.Subscribe(record("added"));
    subs += resources->OnValueRemoved.Subscribe(record("removed"));
  }
};

TEST_F(ResourcesDataTest, TalliesByPlaceAndDirectionAndSavesTheRecordOnEveryChange) {
  Start();
  EXPECT_FALSE(resources->HasValue(Soft, 0));  // a fresh install has no entry
  EXPECT_EQ(resources->GetValue(Soft), 0.0f);
  resources->Add(Soft, 50, "a");
  resources->Add(Soft, 70, "a");
  resources->Add(Soft, 30, "b");
  EXPECT_TRUE(resources->Remove(Soft, 150, "inventory_item_upgrade"));
  // The whole balance is spent: the entry is gone in memory, the record saved by the spend keeps 0.
  EXPECT_EQ(resources->GetValue(Soft), 0.0f);
  EXPECT_FALSE(resources->HasValue(Soft, 0));
  EXPECT_TRUE(resources->ResourcesByType().empty());
  const std::string expected =
      R"({"consumables":[{"type":1,"value":0}],"consumablesAnalyticsData":[)"
      R"({"place":"a","operation":1,"consumable":{"type":1,"value":120}},)"
      R"({"place":"b","operation":1,"consumable":{"type":1,"value":30}},)"
      R"({"place":"inventory_item_upgrade","operation":2,"consumable":{"type":1,"value":150}}]})";
  EXPECT_EQ(Stored("consumables_data"), expected);
  // The changed event comes first and carries the new balance, while added or removed carries the
  // amount: the second income of 70 gives changed 120, then added 70.
  EXPECT_EQ(events, (std::vector<std::string>{"changed 1 50 a", "added 1 50 a", "changed 1 120 a", "added 1 70 a",
                                              "changed 1 150 b", "added 1 30 b", "changed 1 0 inventory_item_upgrade",
                                              "removed 1 150 inventory_item_upgrade"}));

  // A launch from that record has the entry back at 0.
  Reopen();
  Start();
  EXPECT_TRUE(resources->HasValue(Soft, 0));
  EXPECT_FALSE(resources->HasValue(Soft, 0.5f));
  EXPECT_EQ(resources->saveData.consumablesAnalyticsData.size(), 3u);
}

// Three tallies come from one place because type and direction separate them: Soft income,
// InventoryCurrency income and Soft outcome. Spending 100 of 100 succeeds, so the balance check
// must allow equality.
TEST_F(ResourcesDataTest, AnIncomeAndAnOutcomeThroughOnePlaceAreTwoTalliesAndAnExactSpendSucceeds) {
  Start();
  resources->Add(Soft, 100, "shop");
  resources->Add(ConsumableType::InventoryCurrency, 5, "shop");
  EXPECT_TRUE(resources->Remove(Soft, 100, "shop"));
  ASSERT_EQ(resources->saveData.consumablesAnalyticsData.size(), 3u);
  EXPECT_EQ(resources->saveData.consumablesAnalyticsData[2].operation, ConsumablesOperation::Outcome);
  EXPECT_EQ(resources->GetValue(ConsumableType::InventoryCurrency), 5.0f);
  // Balances keep the order of their first entry.
  EXPECT_TRUE(Stored("consumables_data").starts_with(R"({"consumables":[{"type":1,"value":0},{"type":5,"value":5}],)"))
      << Stored("consumables_data");
}

TEST_F(ResourcesDataTest, RefusedAmountsChangeNothingAndRaiseNothing) {
  Start();
  resources->Add(Soft, 100, "start");
  events.clear();
  const std::string before = Stored("consumables_data");
  const uint64_t writes = engine::Prefs::WriteCount();
  // NaN compares false with any number, so a plain test for a negative amount would let it
  // through.
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  Debug::ClearCapture();
  resources->Add(Soft, -5, "a");
  resources->Add(Soft, nan, "a");
  resources->Add(Soft, -inf, "a");
  resources->Add(Soft, inf, "a");
  EXPECT_FALSE(resources->Remove(Soft, -5, "a"));
  EXPECT_FALSE(resources->Remove(Soft, nan, "a"));
  resources->SetValue(Soft, nan, "currency_income_console");
  resources->SetValue(Soft, -1, "currency_income_console");
  // Four adds, two removes and two sets make the 8 errors, one for each refused call.
  EXPECT_EQ(Debug::Count(LogType::Error), 8u) << ::testing::PrintToString(Debug::Texts(LogType::Error));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "refused to add the amount -5 from place: <a>"));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(engine::Prefs::WriteCount(), writes);
  EXPECT_EQ(Stored("consumables_data"), before);
  EXPECT_EQ(resources->GetValue(Soft), 100.0f);

  // An income that would take the balance past the largest amount is refused too.
  resources->Add(Soft, std::numeric_limits<float>::max(), "a");
  // The add before this one is accepted, since 100 is too small to change the largest float and
  // the balance stays finite. This one would overflow to infinity, so it leaves no events.
  resources->Add(Soft, std::numeric_limits<float>::max(), "a");
  EXPECT_EQ(events, (std::vector<std::string>{"changed 1 3.40282e+38 a", "added 1 3.40282e+38 a"}));
  EXPECT_TRUE(std::isfinite(resources->GetValue(Soft)));
}

TEST_F(ResourcesDataTest, OverspendingLogsTheRedLineAndKeepsTheRecord) {
  Start();
  resources->Add(Soft, 120.4f, "start");
  const std::string before = Stored("consumables_data");
  events.clear();
  Debug::ClearCapture();
  EXPECT_FALSE(resources->Remove(Soft, 150, "x"));
  // HardCurrency has no entry and counts as 0, so asking for 1 is an overspend too. Overspending
  // is reported as a plain log, not as an error.
  EXPECT_FALSE(resources->Remove(ConsumableType::HardCurrency, 1, "y"));
  EXPECT_EQ(Debug::Texts(LogType::Log),
            (std::vector<std::string>{
                "<color=#FF0000>Something wrong: You trying to spend more money than you have from place: <x>.</color>",
                "<color=#FF0000>Something wrong: You trying to spend more money than you have from place: <y>.</color>"}));
  EXPECT_EQ(Stored("consumables_data"), before);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(resources->GetValue(Soft), 120.4f);
}

TEST_F(ResourcesDataTest, AddingZeroRaisesBothEventsAndSettingZeroKeepsTheEntryWithoutATally) {
  Start();
  resources->Add(Soft, 0, "p");
  EXPECT_EQ(events, (std::vector<std::string>{"changed 1 0 p", "added 1 0 p"}));
  ASSERT_EQ(resources->saveData.consumablesAnalyticsData.size(), 1u);
  EXPECT_EQ(resources->saveData.consumablesAnalyticsData[0].consumable.value, 0.0f);
  events.clear();
  // Setting 0 differs from spending down to 0, which removes the entry from memory, and from
  // adding 0, which records a tally.
  resources->SetValue(ConsumableType::InventoryCurrency, 0, "currency_income_console");
  EXPECT_EQ(events, (std::vector<std::string>{"changed 5 0 currency_income_console"}));
  EXPECT_TRUE(resources->HasValue(ConsumableType::InventoryCurrency, 0));
  EXPECT_EQ(resources->saveData.consumablesAnalyticsData.size(), 1u);
}

TEST_F(ResourcesDataTest, AnUnreadableRecordIsKeptAsideAndTheGameStartsFromTheReadablePart) {
  // The value is text where a number belongs. The whole original text is copied to the side key,
  // so the save made by the Add below cannot destroy it.
  engine::Prefs::SetString("consumables_data", R"({"consumables":[{"type":1,"value":"lots"}],"consumablesAnalyticsData":[])");
  Start();
  EXPECT_EQ(resources->GetValue(Soft), 0.0f);
  EXPECT_EQ(Stored("consumables_data_unreadable"), R"({"consumables":[{"type":1,"value":"lots"}],"consumablesAnalyticsData":[])");
  EXPECT_TRUE(Debug::Contains(LogType::Error, "kept under \"consumables_data_unreadable\""));
  resources->Add(Soft, 10, "a");
  EXPECT_EQ(resources->GetValue(Soft), 10.0f);

  engine::Prefs::SetString("consumables_data", "not json");
  Start();
  EXPECT_EQ(resources->GetValue(Soft), 0.0f);
  // A later unreadable record replaces the one kept aside before, so the side key holds the
  // newest.
  EXPECT_EQ(Stored("consumables_data_unreadable"), "not json");
}

TEST_F(ResourcesDataTest, DisplayDataByTypeAndTheCurrencyView) {
  auto all = engine::DataAsset::Create<AllResourcesData>("AllResourcesData");
  all->data = {{Soft, engine::Sprite("soft")}, {ConsumableType::InventoryCurrency, engine::Sprite("inv")},
               {Soft, engine::Sprite("again")}};
  // The lookup is static and outlives the objects of a test, so entries left in it would spoil the
  // check that nothing is found before OnServiceCreated fills it.
  AllResourcesData::DataByType.clear();
  EXPECT_EQ(AllResourcesData::GetData(Soft), nullptr);
  all->OnServiceCreated();
  ASSERT_NE(AllResourcesData::GetData(Soft), nullptr);
  // With Soft listed twice, the first entry stays and the second is reported as an error.
  EXPECT_EQ(AllResourcesData::GetData(Soft)->icon.name, "soft");
  EXPECT_TRUE(Debug::Contains(LogType::Error, "listed twice"));
  const ResourceData* data = nullptr;
  EXPECT_FALSE(AllResourcesData::TryGetData(ConsumableType::Energy, data));
  EXPECT_TRUE(AllResourcesData::TryGetData(ConsumableType::InventoryCurrency, data));

  engine::TestWorld world;
  auto* object = engine::GameObject::Create("Cost");
  auto* view = object->AddComponent<ResourceView>();
  view->SetIcon(data->icon);  // no image yet: nothing happens
  view->icon = object->AddComponent<engine::Image>();
  view->infoText = object->AddComponent<engine::Text>();
  view->SetIcon(data->icon);
  view->SetText("x500");
  EXPECT_EQ(view->icon->sprite.name, "inv");
  EXPECT_EQ(view->infoText->text, "x500");
}

}  // namespace
