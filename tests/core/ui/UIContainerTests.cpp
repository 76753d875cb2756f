/*
 * Checks how screens are sorted into layers under a container and how their settings are merged.
 * Registration goes through static calls that act on the current container, so a container must
 * have been awakened first. A screen is placed under a child object named after its order, and the
 * position of that child among its siblings sets the drawing order. Configuration is separate from
 * registration: it is added and removed by its own calls and read from one shared aggregate.
 */
#include "core/ui/UIContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {

using Core::UI::Foundation::IConfigurableUIElement;
using Core::UI::Foundation::UIConfig;
using Core::UI::Foundation::UIConfigurationHelper;
using Infrastructure::UI::UIContainer;

class TestScreen : public engine::Behaviour, public IConfigurableUIElement {
 public:
  UIConfig config;
  // Looked up on request, so the result is null unless the object was given a RectTransform;
  // MakeScreen adds one first.
  engine::RectTransform* RectTransform() const override { return gameObject()->GetComponent<engine::RectTransform>(); }
  const UIConfig& Config() const override { return config; }
};

TestScreen* MakeScreen(const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->AddComponent<engine::RectTransform>();
  return go->AddComponent<TestScreen>();
}

struct UIContainerTest : ::testing::Test {
  engine::TestWorld world;
  UIContainer* container = nullptr;

  void SetUp() override {
    // Two tests check the exact errors or their number, so messages from earlier tests must be
    // gone.
    engine::Debug::ClearCapture();
    engine::GameObject* go = engine::GameObject::Create("UIContainer");
    go->AddComponent<engine::RectTransform>();
    container = go->AddComponent<UIContainer>();
    // Makes this container the one that the static calls reach. Calling SetUp again therefore
    // moves them to the new container.
    container->ManualAwake();
  }

  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    // Reads the children in sibling order, since that order is what the layer tests are about.
    for (size_t i = 0; i < container->transform()->childCount(); ++i)
      names.push_back(container->transform()->GetChild(i)->gameObject()->name);
    return names;
  }
};

TEST_F(UIContainerTest, LayersStayInOrderWhateverOrderTheyAreCreatedIn) {
  const std::vector<std::vector<int>> creationOrders = {
      {10, 20, 30}, {30, 20, 10}, {20, 10, 30}, {20, 30, 10}, {0, 30, 5, 20, 10}};
  for (const std::vector<int>& orders : creationOrders) {
    // Gives the row an empty container. The one from the previous row remains in the world but no
    // longer receives registrations.
    SetUp();
    for (int order : orders) UIContainer::RegisterUI(order, MakeScreen("screen " + std::to_string(order)));
    // Sorted as numbers: in the last row 5 must come before 10, while sorting the names as text
    // would put 10 first.
    std::vector<int> sorted = orders;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> expected;
    for (int order : sorted) expected.push_back("--- " + std::to_string(order) + " ---");
    EXPECT_EQ(ChildNames(), expected) << "created in order " << ::testing::PrintToString(orders);
  }
}

TEST_F(UIContainerTest, NewLayerGoesAfterOtherChildrenAndBeforeHigherLayers) {
  for (const char* name : {"a", "b", "c"}) {
    engine::GameObject* child = engine::GameObject::Create(name, container->transform());
    child->AddComponent<engine::RectTransform>();
  }
  UIContainer::RegisterUI(10, MakeScreen("ten"));
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"a", "b", "c", "--- 10 ---"}));
  UIContainer::RegisterUI(5, MakeScreen("five"));
  // The layer for 5 goes to index 3: behind the three children that are not layers and ahead of
  // the layer for 10. Adding it at the very front or end would fail.
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"a", "b", "c", "--- 5 ---", "--- 10 ---"}));
}

TEST_F(UIContainerTest, SameOrderSharesALayerAndTheLaterScreenIsDrawnLast) {
  TestScreen* first = MakeScreen("first");
  TestScreen* second = MakeScreen("second");
  // An offset other than zero, so that a move to the layer which reset the position would be
  // noticed.
  first->RectTransform()->SetAnchoredPosition({12, 34});
  const engine::Vector3 worldBefore = first->transform()->position();
  UIContainer::RegisterUI(7, first);
  UIContainer::RegisterUI(7, second);

  ASSERT_EQ(container->registeredUIParentsByOrder.size(), 1u);
  engine::RectTransform* layer = container->registeredUIParentsByOrder.at(7).Get();
  ASSERT_EQ(layer->childCount(), 2u);
  EXPECT_EQ(layer->GetChild(0), first->transform());
  EXPECT_EQ(layer->GetChild(1), second->transform());
  // Changing the parent keeps the place in the world. The small tolerance allows for rounding when
  // the local position is recalculated.
  EXPECT_NEAR(first->transform()->position().x, worldBefore.x, 1e-3);
  EXPECT_NEAR(first->transform()->position().y, worldBefore.y, 1e-3);
}

TEST_F(UIContainerTest, UnregisterIsBookkeepingOnlyAndRemovesOneOccurrence) {
  TestScreen* screen = MakeScreen("screen");
  UIContainer::RegisterUI(3, screen);
  // The same screen may be registered twice and is then recorded twice, so it takes two calls to
  // remove it.
  UIContainer::RegisterUI(3, screen);
  EXPECT_EQ(container->registeredUI.size(), 2u);

  UIContainer::UnregisterUI(screen);
  EXPECT_EQ(container->registeredUI.size(), 1u);
  UIContainer::UnregisterUI(screen);
  UIContainer::UnregisterUI(screen);  // not registered any more: nothing
  EXPECT_TRUE(container->registeredUI.empty());
  // The screen still hangs under its layer and the layer still exists, so unregistering does not
  // hide or move anything.
  EXPECT_EQ(screen->transform()->parent(), container->registeredUIParentsByOrder.at(3).Get());
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"--- 3 ---"}));
}

TEST_F(UIContainerTest, ConfigurationAggregateIsTheOrOfTheConfiguredScreens) {
  TestScreen* ads = MakeScreen("ads");
  ads->config.disableInterstitial = true;
  // Its flags do not overlap with those of ads, so it is clear which screen a set flag came from.
  TestScreen* sounds = MakeScreen("sounds");
  sounds->config.disableGameSounds = true;
  sounds->config.disableBanner = true;

  UIContainer::RegisterUI(1, ads);
  EXPECT_FALSE(UIConfigurationHelper::config.disableInterstitial);  // registering does not configure

  UIContainer::AddConfiguration(ads);
  EXPECT_TRUE(UIConfigurationHelper::config.disableInterstitial);
  EXPECT_FALSE(UIConfigurationHelper::config.disableGameSounds);

  UIContainer::AddConfiguration(sounds);
  EXPECT_TRUE(UIConfigurationHelper::config.disableGameSounds);
  EXPECT_TRUE(UIConfigurationHelper::config.disableBanner);
  EXPECT_FALSE(UIConfigurationHelper::config.disablePlayerInput);

  UIContainer::RemoveConfiguration(ads);
  // The aggregate follows the screens that are left: the flag only ads had set goes back to false,
  // while the one from sounds stays.
  EXPECT_FALSE(UIConfigurationHelper::config.disableInterstitial);
  EXPECT_TRUE(UIConfigurationHelper::config.disableBanner);
}

TEST_F(UIContainerTest, DuplicateConfigurationIsLoggedOnceAndKeptOnce) {
  TestScreen* screen = MakeScreen("Popup");
  UIContainer::AddConfiguration(screen);
  UIContainer::AddConfiguration(screen);
  EXPECT_EQ(container->configurationHelper.elements.size(), 1u);
  // Compares the whole list, so the first call must log nothing and the second exactly this one
  // message.
  EXPECT_EQ(engine::Debug::Texts(engine::LogType::Error),
            (std::vector<std::string>{"Something wrong: UIElement Popup has already been registered."}));
}

TEST_F(UIContainerTest, DestroyedContainerIsNoLongerTheInstance) {
  engine::Destroy(container->gameObject());
  // Destruction is completed within a frame, so the instance is checked after a step.
  world.Step();
  EXPECT_EQ(UIContainer::Instance(), nullptr);
  UIContainer::RegisterUI(1, MakeScreen("late"));  // no container: logged, nothing placed
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 1u);
}

}  // namespace
