// The debug options panel: nothing reachable while its trigger is off, the listing by category
// and sort number, fields read and written as text, the editor's arrows, and buttons in an error
// boundary.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/debug_panel/DebugPanel.h"
#include "platform/engine/Debug.h"

namespace {

using debug_panel::DebugOption;
using debug_panel::DebugPanel;

// The values have gaps so that a value can't be confused with a position in the list: Pear has
// value 5 but stands at index 2.
enum class Fruit : int { None = 0, Apple = 1, Pear = 5, Plum = 10 };

// The entries hold pointers to these fields and lambdas that capture this, so an Options object
// must stay alive and in place for as long as it is registered.
struct Options {
  int presses = 0;
  bool flag = false;
  int count = 1;
  double amount = 0;
  int scale = 1;
  Fruit fruit = Fruit::Apple;

  std::vector<DebugOption> Entries() {
    // The Numbers entries are given out of sort order on purpose, to show that the panel orders
    // them itself. The three Apply buttons add 1, 10 and 100 to presses, so the total tells which
    // of them ran: 110 means both from Switches and not the one from Numbers.
    return {
        DebugOption::Number("Numbers", 2, "Amount:", &amount, 1000),
        DebugOption::Button("Numbers", 3, "Apply", [this] { ++presses; }),
        DebugOption::Number("Numbers", 1, "Count:", &count, 1),
        DebugOption::Range("Scale", 1, "Scale:", &scale, 0, 10),
        DebugOption::Toggle("Switches", 1, "Flag", &flag),
        DebugOption::Choice("Switches", 2, "Fruit:", &fruit,
                            {{"None", Fruit::None}, {"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}, {"Plum", Fruit::Plum}}, 1),
        DebugOption::Button("Switches", 3, "Apply", [this] { presses += 10; }),
        DebugOption::Button("Switches", 4, "Throw", [] { throw std::runtime_error("broken entry"); }),
        DebugOption::Button("Switches", 5, "Apply", [this] { presses += 100; }),
    };
  }
};

class DebugPanelTest : public ::testing::Test {
 protected:
  // The panel is static, so it is reset before the container is added. The container's address is
  // the key under which its entries can later be replaced or removed.
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    DebugPanel::Reset();
    DebugPanel::AddOptionContainer(&options, options.Entries());
  }
  // Runs before the fixture's options are destroyed, so the panel never keeps pointers to a dead
  // object.
  void TearDown() override { DebugPanel::Reset(); }

  Options options;
};

TEST_F(DebugPanelTest, NothingIsReachableWhileTheTriggerIsOff) {
  // With the trigger off each call returns its failure value and touches no option, even for
  // entries that exist. The same names work once the trigger is on.
  EXPECT_FALSE(DebugPanel::Open());
  EXPECT_FALSE(DebugPanel::IsOpen());
  EXPECT_FALSE(DebugPanel::Press("Numbers", "Apply"));
  EXPECT_FALSE(DebugPanel::Set("Numbers", "Count:", "5"));
  EXPECT_FALSE(DebugPanel::Get("Numbers", "Count:").has_value());
  EXPECT_FALSE(DebugPanel::Increment("Numbers", "Count:", 1));
  EXPECT_FALSE(DebugPanel::Apply("Switches/Apply"));
  EXPECT_EQ(options.presses, 0);
  EXPECT_EQ(options.count, 1);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "the panel is off in this build"));

  DebugPanel::SetOpenTriggerEnabled(true);
  EXPECT_TRUE(DebugPanel::Open());
  EXPECT_TRUE(DebugPanel::Press("Numbers", "Apply"));
  EXPECT_TRUE(DebugPanel::Set("Numbers", "Count:", "5"));
  EXPECT_EQ(options.presses, 1);
  EXPECT_EQ(options.count, 5);

  // Switching the trigger off again closes the panel and shuts the calls out once more.
  DebugPanel::SetOpenTriggerEnabled(false);
  EXPECT_FALSE(DebugPanel::IsOpen());
  EXPECT_FALSE(DebugPanel::Press("Numbers", "Apply"));
  EXPECT_EQ(options.presses, 1);
}

TEST_F(DebugPanelTest, EntriesListByCategoryInRegistrationOrderThenBySortNumber) {
  Options more;
  // Adds one new category and one entry to an existing category. Numbers keeps its first place and
  // "First", with sort number 0, moves ahead of "Count:", while Extra comes last because it was
  // registered last.
  DebugPanel::AddOptionContainer(&more, {DebugOption::Button("Extra", 1, "Go", [] {}),
                                         DebugOption::Toggle("Numbers", 0, "First", &more.flag)});
  std::vector<std::string> names;
  for (const DebugOption* o : DebugPanel::Entries()) names.push_back(o->category + "/" + o->label);
  EXPECT_EQ(names, (std::vector<std::string>{"Numbers/First", "Numbers/Count:", "Numbers/Amount:", "Numbers/Apply",
                                             "Scale/Scale:", "Switches/Flag", "Switches/Fruit:", "Switches/Apply",
                                             "Switches/Throw", "Switches/Apply", "Extra/Go"}));

  // A second add of a container replaces its entries; removing it takes them away.
  DebugPanel::AddOptionContainer(&more, {DebugOption::Button("Extra", 1, "Again", [] {})});
  EXPECT_EQ(DebugPanel::Find("Extra", "Go"), nullptr);
  EXPECT_NE(DebugPanel::Find("Extra", "Again"), nullptr);
  EXPECT_EQ(DebugPanel::Find("Numbers", "First"), nullptr);
  // Takes the container out by its address and leaves the fixture's entries alone. It also has to
  // happen before the local object goes out of scope.
  DebugPanel::RemoveOptionContainer(&more);
  EXPECT_EQ(DebugPanel::Find("Extra", "Again"), nullptr);
  EXPECT_NE(DebugPanel::Find("Numbers", "Apply"), nullptr);
}

TEST_F(DebugPanelTest, FieldsReadAndWriteTheirValuesAsText) {
  DebugPanel::SetOpenTriggerEnabled(true);
  struct Case {
    const char* category;
    const char* label;
    const char* text;
    bool accepted;
    const char* shows;
  };
  // The rows run in order on the same options, so a refused text must show the value left by the
  // row before. "12abc" still shows 2147483647, which "1e12" was clamped to. Clamping counts as
  // accepted; only text that can't be read as a value of the field is refused.
  const Case cases[] = {
      {"Numbers", "Count:", "42", true, "42"},
      {"Numbers", "Count:", "7.9", true, "7"},       // whole numbers truncate toward zero
      {"Numbers", "Count:", "-7.9", true, "-7"},
      {"Numbers", "Count:", "1e12", true, "2147483647"},  // kept inside the int range
      {"Numbers", "Count:", "12abc", false, "2147483647"},
      {"Numbers", "Count:", "", false, "2147483647"},
      {"Numbers", "Amount:", "1500.9", true, "1500.9"},
      {"Numbers", "Amount:", " +250 ", true, "250"},
      {"Numbers", "Amount:", "nan", false, "250"},
      {"Numbers", "Amount:", "inf", false, "250"},
      {"Scale", "Scale:", "4", true, "4"},
      {"Scale", "Scale:", "11", true, "10"},  // the range clamps
      {"Scale", "Scale:", "-3", true, "0"},
      {"Switches", "Flag", "true", true, "true"},
      {"Switches", "Flag", "0", true, "false"},
      {"Switches", "Flag", "yes", false, "false"},
      {"Switches", "Fruit:", "Plum", true, "Plum"},
      {"Switches", "Fruit:", "5", true, "Pear"},   // a listed integer value
      {"Switches", "Fruit:", "7", false, "Pear"},  // not a value of the enumeration
      {"Switches", "Fruit:", "Kiwi", false, "Pear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + "/" + c.label + " <- \"" + c.text + "\"");
    // Cleared for each row, so that an error logged by an earlier refusal isn't counted against
    // this one.
    engine::Debug::ClearCapture();
    EXPECT_EQ(DebugPanel::Set(c.category, c.label, c.text), c.accepted);
    EXPECT_EQ(DebugPanel::Get(c.category, c.label).value_or("?"), c.shows);
    // Refusal and error log go together: an accepted text logs no error, a refused one logs at
    // least one.
    EXPECT_EQ(engine::Debug::Count(engine::LogType::Error) > 0, !c.accepted);
  }
  // The rows compare text; these two lines check that the bound variables themselves were written.
  EXPECT_EQ(options.fruit, Fruit::Pear);
  EXPECT_EQ(options.scale, 0);
}

TEST_F(DebugPanelTest, TheArrowsStepNumbersInsideTheirRangeAndMoveAlongAChoiceList) {
  DebugPanel::SetOpenTriggerEnabled(true);
  // One press moves by the entry's step of 1000, so the amount goes from 0 to 1000 to 2000, and
  // back to 1000 on the way down.
  EXPECT_TRUE(DebugPanel::Increment("Numbers", "Amount:", 1));
  EXPECT_TRUE(DebugPanel::Increment("Numbers", "Amount:", 1));
  EXPECT_EQ(options.amount, 2000);
  EXPECT_TRUE(DebugPanel::Increment("Numbers", "Amount:", -1));
  EXPECT_EQ(options.amount, 1000);

  EXPECT_FALSE(DebugPanel::Increment("Scale", "Scale:", 1));  // a range without a step has no arrows
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "has no step"));

  std::vector<std::string> shown;
  // The arrows move by list position and not by value, so one step from Apple (1) reaches Pear
  // (5). They stop at the ends without wrapping: the third step up stays on Plum and the last step
  // down stays on None.
  for (int direction : {1, 1, 1, -1, -1, -1, -1}) {
    DebugPanel::Increment("Switches", "Fruit:", direction);
    shown.push_back(*DebugPanel::Get("Switches", "Fruit:"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Pear", "Plum", "Plum", "Pear", "Apple", "None", "None"}));

  // On a toggle the arrow flips the value, here from false to true.
  EXPECT_TRUE(DebugPanel::Increment("Switches", "Flag", 1));
  EXPECT_TRUE(options.flag);
}

TEST_F(DebugPanelTest, CallsByNameRefuseUnknownEntriesWrongKindsAndSurviveAThrowingButton) {
  DebugPanel::SetOpenTriggerEnabled(true);
  EXPECT_FALSE(DebugPanel::Press("Numbers", "Nope"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "there is no entry \"Numbers/Nope\""));
  // Entries have a kind: a field can't be pressed, and a button can be neither set nor read.
  EXPECT_FALSE(DebugPanel::Press("Numbers", "Count:"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "\"Numbers/Count:\" is a field"));
  EXPECT_FALSE(DebugPanel::Set("Numbers", "Apply", "1"));
  EXPECT_FALSE(DebugPanel::Get("Numbers", "Apply").has_value());
  EXPECT_EQ(options.presses, 0);

  // The exception is caught inside Press, logged with its text and turned into a false result, so
  // the panel goes on working for the presses below.
  EXPECT_FALSE(DebugPanel::Press("Switches", "Throw"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "broken entry"));
  // Labels repeat across categories, and inside one: the sort number tells them apart.
  EXPECT_TRUE(DebugPanel::Press("Switches", "Apply"));
  EXPECT_EQ(options.presses, 10);
  EXPECT_TRUE(DebugPanel::Press("Switches", "Apply#5"));
  EXPECT_EQ(options.presses, 110);
  // The sort number counts within its category. Switches has an Apply with number 3 too, but the
  // total rises by 1, from 110 to 111, so the Numbers button ran.
  EXPECT_TRUE(DebugPanel::Press("Numbers", "Apply#3"));
  EXPECT_EQ(options.presses, 111);
  // A number that matches no entry and a "#" with nothing after it are both refused; neither falls
  // back to the first Apply.
  EXPECT_FALSE(DebugPanel::Press("Switches", "Apply#9"));
  EXPECT_FALSE(DebugPanel::Press("Switches", "Apply#"));
}

TEST_F(DebugPanelTest, TheCommandLineFormPressesOrSetsAndTheListingShowsEveryValue) {
  DebugPanel::SetOpenTriggerEnabled(true);
  // Text with "=" sets a field and text without it presses a button. The colon belongs to the
  // label and has to be written.
  EXPECT_TRUE(DebugPanel::Apply("Numbers/Count:=3"));
  EXPECT_TRUE(DebugPanel::Apply("Numbers/Apply"));
  EXPECT_TRUE(DebugPanel::Apply("Switches/Apply#5"));
  EXPECT_TRUE(DebugPanel::Apply("Switches/Fruit:=Plum"));
  // A label without a category is refused, even though buttons with that label exist.
  EXPECT_FALSE(DebugPanel::Apply("Apply"));
  EXPECT_EQ(options.count, 3);
  // 1 from the Numbers button plus 100 from the fifth Switches entry.
  EXPECT_EQ(options.presses, 101);
  // The listing adds "#" and the sort number only where a label repeats inside its category, so
  // Apply in Numbers stays bare while both in Switches are numbered. These names can be passed
  // back to Apply as they are.
  EXPECT_EQ(DebugPanel::Describe(),
            "Numbers/Count: = 3 (step 1)\n"
            "Numbers/Amount: = 0 (step 1000)\n"
            "Numbers/Apply [button]\n"
            "Scale/Scale: = 1 (range 0 to 10)\n"
            "Switches/Flag = false\n"
            "Switches/Fruit: = Plum (step 1)\n"
            "Switches/Apply#3 [button]\n"
            "Switches/Throw [button]\n"
            "Switches/Apply#5 [button]\n");
}

}  // namespace
