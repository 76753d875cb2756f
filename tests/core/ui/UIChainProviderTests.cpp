/*
 * Feeds a queue of screens through the events of two fake providers and checks which callbacks run
 * and in what order. An entry carries a screen, an order and three actions that write to trace, so
 * the trace reads as the history of what was shown, interrupted and cancelled. ManualAwake
 * connects the chain to its providers and has to run before the first event is raised.
 */
#include "core/ui/UIChainProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace {

using Core::UI::Providers::IUIChainProvider;
using Core::UI::Providers::IUIElement;
using Core::UI::Providers::UIChainProvider;

struct FakeScreen : IUIElement {
  // The tests use screens only as identities to compare, so no real transform is needed.
  engine::RectTransform* RectTransform() const override { return nullptr; }
};

class FakeChainProvider : public engine::DataAsset, public IUIChainProvider {
 public:
  int GeneralOrder() const override { return 10; }
  engine::Event<const AddToChainData&>& AddToChain() override { return addToChain; }
  engine::Event<IUIChainProvider*>& ContinueChain() override { return continueChain; }
  engine::Event<IUIElement*>& ClearFromChain() override { return clearFromChain; }

  engine::Event<const AddToChainData&> addToChain;
  engine::Event<IUIChainProvider*> continueChain;
  engine::Event<IUIElement*> clearFromChain;
};

struct UIChainTest : ::testing::Test {
  FakeChainProvider first, second;
  // Declared after the providers, so it is destroyed before the events it listens to.
  UIChainProvider chain;
  FakeScreen screenA, screenB, screenC;
  std::vector<std::string> trace;

  void SetUp() override {
    chain.allChainProviders_Editor = {&first, &second};
    chain.ManualAwake();
  }

  // Raises the provider's event directly, so an entry that can be shown at once has already run
  // its main action when this returns. The id separates entries that share a screen.
  void Add(FakeChainProvider& provider, const std::string& id, IUIElement* screen, float order) {
    provider.addToChain(IUIChainProvider::AddToChainData(
        &provider, screen, order, [this, id] { trace.push_back(id + ".main"); },
        [this, id] { trace.push_back(id + ".interrupt"); }, [this, id] { trace.push_back(id + ".cancel"); }));
  }
};

TEST_F(UIChainTest, EqualOrdersWaitTheirTurn) {
  Add(first, "A", &screenA, 11);
  Add(second, "B", &screenB, 11);
  // 11 against 11 does not interrupt; only a higher order does.
  EXPECT_EQ(trace, (std::vector<std::string>{"A.main"}));
  first.continueChain(&first);
  EXPECT_EQ(trace, (std::vector<std::string>{"A.main", "B.main"}));
  second.continueChain(&second);
  EXPECT_TRUE(chain.uiChain.empty());
  EXPECT_EQ(chain.curActionData, nullptr);
}

TEST_F(UIChainTest, HigherOrderInterruptsAndTheInterruptedScreenIsShownAnew) {
  Add(first, "A", &screenA, 10);
  Add(second, "B", &screenB, 12);
  EXPECT_EQ(trace, (std::vector<std::string>{"A.main", "A.interrupt", "B.main"}));
  second.continueChain(&second);
  // The interrupted entry stayed in the queue and starts over with its main action; there is no
  // separate resume.
  EXPECT_EQ(trace, (std::vector<std::string>{"A.main", "A.interrupt", "B.main", "A.main"}));
}

TEST_F(UIChainTest, ClearingTheEntryOnDisplayCancelsItAndShowsTheNext) {
  Add(first, "A", &screenA, 12);
  Add(second, "B", &screenB, 11);
  first.clearFromChain(&screenA);
  // Only the entry on display gets its cancel action. B follows without waiting for a continue
  // event.
  EXPECT_EQ(trace, (std::vector<std::string>{"A.main", "A.cancel", "B.main"}));
}

TEST_F(UIChainTest, ClearingAWaitingScreenDropsAllItsEntriesSilently) {
  Add(first, "B", &screenB, 12);
  Add(second, "A", &screenA, 11);
  Add(second, "A2", &screenA, 5);
  second.clearFromChain(&screenA);
  // Both entries for screenA, orders 11 and 5, leave without a cancel because neither had been
  // shown. B stays on display and is not started again.
  EXPECT_EQ(trace, (std::vector<std::string>{"B.main"}));
  ASSERT_EQ(chain.uiChain.size(), 1u);
  EXPECT_EQ(chain.uiChain.front()->chainUI, &screenB);
}

TEST_F(UIChainTest, ContinueFromAnyProviderRemovesTheEntryOnDisplay) {
  Add(first, "A", &screenA, 10);
  Add(first, "C", &screenC, 9);
  second.continueChain(&second);  // sent by a provider other than A's
  EXPECT_EQ(trace, (std::vector<std::string>{"A.main", "C.main"}));
  second.continueChain(&second);
  second.continueChain(&second);  // nothing on display, nothing queued: nothing
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(UIChainTest, AwakeningAgainDoesNotDoubleTheHandlers) {
  // SetUp has already awakened the chain once. A second subscription would turn one Add into two
  // entries, which the queue size would reveal.
  chain.ManualAwake();
  Add(first, "A", &screenA, 10);
  EXPECT_EQ(trace, (std::vector<std::string>{"A.main"}));
  EXPECT_EQ(chain.uiChain.size(), 1u);
}

TEST_F(UIChainTest, AMainActionMayContinueTheChainAtOnce) {
  // The action removes its own entry while the chain is still showing it. The display is then
  // free, so B runs at once although its order of 10 is no higher. The interrupt and cancel
  // actions may be null.
  first.addToChain(IUIChainProvider::AddToChainData(
      &first, &screenA, 10, [this] { trace.push_back("A.main"); first.continueChain(&first); }, nullptr, nullptr));
  Add(second, "B", &screenB, 10);
  EXPECT_EQ(trace, (std::vector<std::string>{"A.main", "B.main"}));
}

}  // namespace
