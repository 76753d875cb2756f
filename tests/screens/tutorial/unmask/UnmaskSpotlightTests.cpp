// The tutorial spotlight on the shipped template and provider: one spotlight at a time in layer
// 10, its hide and the refused show while it fades, the hole that follows its element for a
// second of game time, the hand's offset, the mask settings, touches through the hole only, a
// target provider with nothing to point at, the sixteen target providers on the live screens,
// and the inventory nudge's requests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/inventory/InventoryService.h"
#include "meta/inventory/helpers/InventoryHelperAutoOptionsTutorial.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "screens/menu/MenuUIProvider.h"
#include "screens/shop/ShopUIProvider.h"
#include "screens/tutorial/unmask/AvailableTalentTargetProvider.h"
#include "screens/tutorial/unmask/BattleScreenButtonTargetProvider.h"
#include "screens/tutorial/unmask/BattleTabButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryAutoEquipButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryAutoLevelButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryAutoMergeButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryItemEquipTargetProvider.h"
#include "screens/tutorial/unmask/InventoryItemTargetProvider.h"
#include "screens/tutorial/unmask/InventoryItemUpgradeTargetProvider.h"
#include "screens/tutorial/unmask/PlayButtonTargetProvider.h"
#include "screens/tutorial/unmask/ShopLootboxOfferTargetProvider.h"
#include "screens/tutorial/unmask/ShopTabButtonTargetProvider.h"
#include "screens/tutorial/unmask/StartButtonTargetProvider.h"
#include "screens/tutorial/unmask/TalentsPurchaseTargetProvider.h"
#include "screens/tutorial/unmask/TalentsTabButtonTargetProvider.h"
#include "screens/tutorial/unmask/UnmaskUIProvider.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using Core::UnmaskSettings;
using Core::UnmaskUIProvider;
using Core::InventorySystem::Inventory::InventoryRarity;
using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::UI::InventoryUIProvider;
using Core::MainMenu::MenuUIProvider;

const std::string Spotlight = "UIContainer/--- 10 ---/UnmaskScreen";
// Errors compares whole texts, so this must match the logged line character for character. The
// nudge test at the end expects none of it and would still pass after a rewording; the fade test,
// which expects exactly one, is what notices a changed text.
const std::string RefusedLine = "Something wrong: TutorialUnmaskUI.Show() cannot be called because UI already exists.";

// Sets up the provider asset, one pressable element in layer 3 and a trace of events in the order
// they arrive. The tests compare the whole trace, so an extra or a missing event fails them as
// surely as a wrong order.
class SpotlightTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    provider = Asset<UnmaskUIProvider>("data/tutorial/unmask/UnmaskUIProvider");
    // ManualAwake takes down a spotlight that is still up and raises OnHide for it, as a later
    // test shows. It runs before the subscriptions so that the trace starts empty.
    provider->ManualAwake();
    subs += UnmaskUIProvider::OnShow.Subscribe([this] { trace.push_back("shown"); });
    subs += UnmaskUIProvider::OnHide.Subscribe([this] { trace.push_back("hidden"); });
    // A button in a lower layer for the spotlight to point at.
    element = engine::GameObject::Create("Element");
    auto* rect = element->AddComponent<engine::RectTransform>();
    // With both anchors at the parent's centre, the size delta is the element's real size, 160 by
    // 100, and its anchored position counts from that centre.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({160, 100});
    element->AddComponent<engine::Image>();
    button = element->AddComponent<engine::Button>();
    subs += button->onClick.Subscribe([this] { trace.push_back("element pressed"); });
    elementUI = std::make_unique<Element>(rect);
    UIContainer::RegisterUI(3, elementUI.get());
    // Set after the registration, so this is the last word on where the element stands. It lies
    // off centre on purpose of the checks: a hole left in the middle of the screen would not match
    // it.
    rect->SetAnchoredPosition({100, 200});
  }

  // Adapter that lets a bare rect be registered as a UI. It does not own the rect, and the
  // container is given its address, so it has to be unregistered before it or its element goes
  // away.
  struct Element : Core::UI::Providers::IUIElement {
    explicit Element(engine::RectTransform* r) : rect(r) {}
    engine::RectTransform* RectTransform() const override { return rect; }
    engine::RectTransform* rect;
  };

  // The smallest settings that show a spotlight: a direct target and defaults for the rest. Tests
  // that need a hand, a sprite or another alpha change the returned copy.
  UnmaskSettings OnElement() const {
    UnmaskSettings s;
    s.target = element->transform();
    return s;
  }
  // Looked up from the current element at each call, because one test destroys the element and
  // makes another.
  engine::RectTransform* ElementRect() const { return engine::RectTransform::Of(element->transform()); }
  // Null when no spotlight exists, but still set while one fades out. For the end of a spotlight
  // the tests therefore check IsDisplayed, which turns false at once, and this, which turns null
  // after the fade.
  static Core::UIUnmaskScreen* Screen() { return UnmaskUIProvider::UnmaskScreen(); }
  // A world position, so it can be compared directly with the element's, although the two sit in
  // different layers. It reads through Screen, so a spotlight must exist.
  static engine::Vector3 HolePosition() { return Screen()->target->position(); }
  size_t Errors(const std::string& line) const {
    size_t n = 0;
    // Each comparison yields 0 or 1, so the sum is the number of captured error texts equal to the
    // line. A text that merely contains the line does not count.
    for (const std::string& t : engine::Debug::Texts(engine::LogType::Error)) n += t == line;
    return n;
  }

  UnmaskUIProvider* provider = nullptr;
  engine::GameObject* element = nullptr;
  engine::Button* button = nullptr;
  // Owned here because the container is given a plain pointer. Assigning a new adapter destroys
  // the old one, so the old one has to be unregistered first.
  std::unique_ptr<Element> elementUI;
  // Gets "shown", "hidden" and "element pressed" from the handlers above. Tests that go through
  // several rounds clear it at the start of each.
  std::vector<std::string> trace;
  engine::SubscriptionSet subs;
};

// Walks one spotlight through its whole life. The point to keep is the gap between Hide and the
// end of the fade: the provider no longer counts as displayed, yet its screen still exists and
// blocks a new show.
TEST_F(SpotlightTest, ShowHideAndAShowRefusedWhileTheSpotlightFades) {
  UnmaskUIProvider::Show(OnElement());
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(LayerChildren(10), (std::vector<std::string>{"UnmaskScreen"}));
  EXPECT_TRUE(provider->IsDisplayed());
  EXPECT_EQ(trace, (std::vector<std::string>{"shown"}));
  EXPECT_EQ(UnmaskUIProvider::TargetTransform(), element->transform());
  EXPECT_EQ(UnmaskUIProvider::TargetPath(), element->Path());
  RunFor(0.5);

  UnmaskUIProvider::Hide();
  EXPECT_FALSE(provider->IsDisplayed());  // at once, while the screen still fades out
  ASSERT_NE(Screen(), nullptr);
  // Kept so that the next check can tell the same fading screen from a new one; a check for
  // non-null alone would accept a replacement.
  Core::UIUnmaskScreen* fading = Screen();
  UnmaskUIProvider::Show(OnElement());
  EXPECT_EQ(Screen(), fading);
  EXPECT_EQ(Errors(RefusedLine), 1u);
  // The hidden event belongs to the end of the fade, not to the call of Hide, and the refused show
  // raises no event of its own.
  EXPECT_EQ(trace, (std::vector<std::string>{"shown"}));

  RunFor(0.5);
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_TRUE(LayerChildren(10).empty());
  EXPECT_EQ(container->registeredUI.size(), 1u);  // the element alone
  EXPECT_EQ(trace, (std::vector<std::string>{"shown", "hidden"}));
  EXPECT_EQ(UnmaskUIProvider::TargetTransform(), nullptr);
  EXPECT_EQ(UnmaskUIProvider::TargetPath(), "");

  // Hidden now: a hide does nothing; a show makes a fresh screen.
  UnmaskUIProvider::Hide();
  RunFor(0.5);
  // Still the two entries from before: hiding when nothing is up raises no second hidden event.
  EXPECT_EQ(trace.size(), 2u);
  UnmaskUIProvider::Show(OnElement());
  EXPECT_NE(Screen(), nullptr);
  EXPECT_EQ(LayerChildren(10), (std::vector<std::string>{"UnmaskScreen"}));
  EXPECT_EQ(trace, (std::vector<std::string>{"shown", "hidden", "shown"}));
}

// The following has a time limit, and the test looks at both sides of it: a move at 0.5 s is
// copied by the hole, a move after 1.1 s is not.
TEST_F(SpotlightTest, TheHoleFollowsItsElementForOneSecondOfGameTime) {
  UnmaskSettings s = OnElement();
  s.withHand = true;
  s.handOffsetFromTarget = {0, 120};
  s.handRotation = {0, 0, 30};
  UnmaskUIProvider::Show(s);
  // Placed inside the show.
  EXPECT_EQ(HolePosition(), element->transform()->position());
  Core::UIUnmaskScreen* screen = Screen();
  EXPECT_TRUE(screen->hand->gameObject()->activeSelf());
  EXPECT_NEAR(screen->hand->eulerAngles().z, 30.0f, 1e-3f);
  // Takes the hand's anchored position minus the hole's, which must equal handOffsetFromTarget.
  // With {0, 120} the hand stays 120 units above the hole wherever the hole goes, so the same
  // check serves before and after the move.
  auto handAboveHole = [&] {
    engine::Vector2 d = screen->hand->anchoredPosition() - screen->target->anchoredPosition();
    EXPECT_NEAR(d.x, 0.0f, 1e-3f);
    EXPECT_NEAR(d.y, 120.0f, 1e-3f);
  };
  handAboveHole();

  RunFor(0.5);
  ElementRect()->SetAnchoredPosition({-150, 40});
  // One frame is enough for the hole to catch up with the moved element.
  world.Step();
  EXPECT_EQ(HolePosition(), element->transform()->position());
  handAboveHole();

  // 0.5 s, one frame and 0.6 s add up to more than 1.1 s, clear of the one second limit without
  // depending on the exact frame length.
  RunFor(0.6);  // past a second of summed frame time
  EXPECT_FALSE(screen->IsFollowing());
  const engine::Vector3 settled = HolePosition();
  // A far move after the limit. If the hole were still following, it would leave the settled
  // position within the next frame.
  ElementRect()->SetAnchoredPosition({300, -300});
  RunFor(0.5);
  EXPECT_EQ(HolePosition(), settled);
}

TEST_F(SpotlightTest, AtTimeScaleZeroTheHoleKeepsFollowing) {
  engine::Time::setTimeScale(0);
  UnmaskUIProvider::Show(OnElement());
  // Measured in real time, the second would have run out about three times over here. That the
  // hole still follows shows that the limit sums scaled frame time, which stays at zero during a
  // pause.
  for (int i = 0; i < 200; ++i) world.Step();  // over 3 s of real time, no game time
  EXPECT_TRUE(Screen()->IsFollowing());
  ElementRect()->SetAnchoredPosition({-200, -100});
  world.Step();
  EXPECT_EQ(HolePosition(), element->transform()->position());
  engine::Time::setTimeScale(1);
  // The frames at scale zero added nothing, so the full second is still to run, and 1.1 s passes
  // it.
  RunFor(1.1);
  EXPECT_FALSE(Screen()->IsFollowing());
}

// Shows the spotlight twice with the same settings object: first without a sprite, when the
// template's sprite and size must survive, then with one, when the settings replace both.
TEST_F(SpotlightTest, TheMaskKeepsTheTemplatesShapeUnlessTheSettingsGiveOne) {
  auto* templateMask = provider->unmaskScreenPrefab->mask.Get();
  const engine::Sprite templateSprite = templateMask->sprite;
  const engine::Vector2 templateSize = templateMask->rectTransform()->sizeDelta();
  ASSERT_NE(templateSize, (engine::Vector2{100, 100}));

  UnmaskSettings s = OnElement();
  // Only the alpha is replaced. The red channel is compared with the template's below to show that
  // the colour itself is kept.
  s.backgroundAlpha = 0.5f;
  s.backgroundVerticalOffset = 40;
  UnmaskUIProvider::Show(s);
  EXPECT_EQ(Screen()->mask->sprite, templateSprite);
  EXPECT_EQ(Screen()->mask->rectTransform()->sizeDelta(), templateSize);
  EXPECT_FLOAT_EQ(Screen()->background->color.a, 0.5f);
  EXPECT_FLOAT_EQ(Screen()->background->color.r, provider->unmaskScreenPrefab->background->color.r);
  EXPECT_FLOAT_EQ(Screen()->background->rectTransform()->anchoredPosition().y, 40.0f);
  EXPECT_FALSE(Screen()->hand->gameObject()->activeSelf());  // as the template has it
  UnmaskUIProvider::Hide();
  // The fade has to end before the second show, which would otherwise be refused and leave the
  // first screen up.
  RunFor(0.5);

  // This flag is what makes the sprite, the size and the slice value count; the first show ran
  // with it unset.
  s.withSprite = true;
  s.maskSprite = engine::Sprite("ui/tutorial/spotlight_wide");
  s.maskSize = {300, 120};
  s.slicePixelPerUnit = 2.5f;
  UnmaskUIProvider::Show(s);
  EXPECT_EQ(Screen()->mask->sprite.name, "ui/tutorial/spotlight_wide");
  EXPECT_FLOAT_EQ(Screen()->mask->pixelsPerUnitMultiplier(), 2.5f);
  // The size is already on the target rect when Show returns, while the rect that is really cut
  // out can be read only after a frame.
  EXPECT_EQ(Screen()->target->sizeDelta(), (engine::Vector2{300, 120}));
  world.Step();  // the cut-out is fitted to the hole at the end of the frame
  const engine::Rect hole = Screen()->HoleRect();
  EXPECT_NEAR(hole.width, 300.0f, 1e-3f);
  EXPECT_NEAR(hole.height, 120.0f, 1e-3f);
  EXPECT_EQ(Screen()->HoleShape().name, "ui/tutorial/spotlight_wide");
}

// Click gives an empty string when the press arrives and some other text when it does not. The
// trace confirms this from the buttons' side.
TEST_F(SpotlightTest, TouchesReachTheElementThroughTheHoleOnly) {
  // Another button beside the element, under the dimming.
  engine::GameObject* other = engine::GameObject::Create("Other");
  auto* rect = other->AddComponent<engine::RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta({100, 100});
  other->AddComponent<engine::Image>();
  auto* otherButton = other->AddComponent<engine::Button>();
  subs += otherButton->onClick.Subscribe([this] { trace.push_back("other pressed"); });
  Element otherUI(rect);
  UIContainer::RegisterUI(3, &otherUI);
  // Far from the element: with centred pivots this button spans x from -350 to -250 and the
  // element x from 20 to 180, so the hole around the element cannot uncover it.
  rect->SetAnchoredPosition({-300, -500});

  UnmaskUIProvider::Show(OnElement());
  RunFor(0.5);
  EXPECT_NE(Click(other), "");
  EXPECT_EQ(Click(element), "");
  // No "other pressed" entry: the blocked press did not reach the handler, whatever Click
  // reported.
  EXPECT_EQ(trace, (std::vector<std::string>{"shown", "element pressed"}));
  EXPECT_GT(Screen()->DimColor().a, 0.8f);
  UnmaskUIProvider::Hide();
  RunFor(0.5);
  // The control for the refusal above: the same press succeeds once the spotlight is gone, so it
  // was the dimming that stopped it and not the button's own set-up.
  EXPECT_EQ(Click(other), "");
  // otherUI is a local and the container holds its address, so it must leave the container before
  // the test returns.
  UIContainer::UnregisterUI(&otherUI);
}

// Three ways to ask for a spotlight without a usable target. Each must log its own line once,
// create no screen and raise no event, and must not block the show that follows.
TEST_F(SpotlightTest, SettingsWithNothingToFollowEndTheSpotlightWithAnErrorLine) {
  engine::GameObject* holder = engine::GameObject::Create("Tutorial");
  struct Case {
    std::string name;
    std::function<UnmaskSettings()> settings;
    std::string line;
  };
  // The settings are functions so that each is built in its own round. The first one adds a
  // provider component to the holder, and the name Tutorial in its error line is that holder's.
  // The provider finds nothing because no menu has been shown.
  std::vector<Case> cases = {
      {"provider without its screen",
       [&] {
         UnmaskSettings s;
         s.withTargetProvider = true;
         s.targetProvider = holder->AddComponent<PlayButtonTargetProvider>();
         return s;
       },
       "Something wrong: UnmaskUIProvider.Show(): the target provider Tutorial found no target; the spotlight is not "
       "shown."},
      {"provider missing",
       [] {
         UnmaskSettings s;
         s.withTargetProvider = true;
         return s;
       },
       "Something wrong: UnmaskUIProvider.Show(): the target provider is missing; the spotlight is not shown."},
      {"no target", [] { return UnmaskSettings{}; },
       "Something wrong: UnmaskUIProvider.Show(): no target is set; the spotlight is not shown."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Captured errors and the trace are cleared for each case, so that the count of one and the
    // empty trace speak for this case alone.
    engine::Debug::ClearCapture();
    trace.clear();
    UnmaskUIProvider::Show(c.settings());
    EXPECT_EQ(Errors(c.line), 1u);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(provider->IsDisplayed());
    // The layer is checked after a frame, so that an object whose removal waits for the end of the
    // frame would not be counted.
    world.Step();
    EXPECT_TRUE(LayerChildren(10).empty());
    EXPECT_TRUE(trace.empty());
    // Nothing is left to hide, and the next spotlight shows.
    UnmaskUIProvider::Hide();
    UnmaskUIProvider::Show(OnElement());
    EXPECT_NE(Screen(), nullptr);
    UnmaskUIProvider::Hide();
    // Lets the fade end. Without it the next round's show would meet the fading screen and be
    // refused.
    RunFor(0.5);
    EXPECT_EQ(trace, (std::vector<std::string>{"shown", "hidden"}));
  }
}

// The spotlight must notice by itself that its element is gone, both during the second of
// following and after it, so watching the target cannot stop when the following does.
TEST_F(SpotlightTest, AnElementThatGoesTakesItsSpotlightDown) {
  // Gone while followed, and gone after the following has ended.
  for (double goneAfter : {0.2, 1.5}) {
    SCOPED_TRACE(goneAfter);
    trace.clear();
    UnmaskUIProvider::Show(OnElement());
    RunFor(goneAfter);
    const engine::Vector3 last = HolePosition();
    // The adapter leaves the container first, so that the container is not left with a UI whose
    // rect has been destroyed.
    UIContainer::UnregisterUI(elementUI.get());
    engine::Destroy(element);
    world.Step();
    // One frame after the loss the screen still exists and is fading. The hole stays at its last
    // position instead of jumping, since there is nothing left to read a position from.
    EXPECT_FALSE(Screen()->IsFollowing());
    EXPECT_EQ(HolePosition(), last);
    EXPECT_EQ(UnmaskUIProvider::TargetTransform(), nullptr);
    EXPECT_FALSE(provider->IsDisplayed());
    UnmaskUIProvider::Hide();  // a second hide while it fades changes nothing
    RunFor(0.5);
    EXPECT_EQ(Screen(), nullptr);
    // A single hidden event, although the spotlight went down by itself and Hide was called on top
    // of that.
    EXPECT_EQ(trace, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u);
    // A new element for the next round.
    element = engine::GameObject::Create("Element");
    auto* rect = element->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({160, 100});
    elementUI = std::make_unique<Element>(rect);
    UIContainer::RegisterUI(3, elementUI.get());
  }
}

// An interrupted spotlight is not a hidden one. Its content is switched off but the screen stays
// in layer 10, and neither Interrupt nor Resume raises a shown or hidden event.
TEST_F(SpotlightTest, InterruptAndResumeMoveTheContentOutAndBackWithoutTakingTheScreenDown) {
  UnmaskUIProvider::Interrupt();  // nothing shown: nothing happens
  UnmaskUIProvider::Show(OnElement());
  RunFor(0.5);
  UnmaskUIProvider::Interrupt();
  RunFor(0.5);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_FALSE(Screen()->content->gameObject()->activeSelf());
  EXPECT_EQ(LayerChildren(10).size(), 1u);
  UnmaskUIProvider::Resume();
  RunFor(0.5);
  EXPECT_TRUE(Screen()->content->gameObject()->activeSelf());
  EXPECT_EQ(trace, (std::vector<std::string>{"shown"}));
}

TEST_F(SpotlightTest, ASpotlightLeftFromTheLastSceneGoesWhenTheNextSceneSetsTheProviderUp) {
  UnmaskUIProvider::Show(OnElement());
  // The second set-up stands for the next scene's. Unlike Hide it waits for no fade: the screen is
  // gone when the call returns, and the hidden event still comes so that listeners stay in step.
  provider->ManualAwake();
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_FALSE(provider->IsDisplayed());
  world.Step();
  EXPECT_TRUE(LayerChildren(10).empty());
  EXPECT_EQ(trace, (std::vector<std::string>{"shown", "hidden"}));
}

/// The target providers on the real menu, inventory, item panel, shop and talents tab.
class TargetProvidersTest : public SpotlightTest {
 protected:
  // Makes a new provider and asks it at once, so the answer reflects the screens as they are at
  // the call. Each call leaves its own Provider object behind.
  template <class P>
  engine::Transform* Target() {
    engine::GameObject* go = engine::GameObject::Create("Provider");
    return go->AddComponent<P>()->GetTarget();
  }
  // One entry for each of the sixteen providers, kept by hand: a new provider has to be added here
  // to be covered by the test without screens. Each entry looks for its target when called, not
  // when the list is built.
  std::vector<std::function<engine::Transform*()>> All() {
    return {[&] { return Target<BattleScreenButtonTargetProvider>(); },
            [&] { return Target<BattleTabButtonTargetProvider>(); },
            [&] { return Target<PlayButtonTargetProvider>(); },
            [&] { return Target<StartButtonTargetProvider>(); },
            [&] { return Target<InventoryButtonTargetProvider>(); },
            [&] { return Target<ShopTabButtonTargetProvider>(); },
            [&] { return Target<TalentsTabButtonTargetProvider>(); },
            [&] { return Target<InventoryAutoEquipButtonTargetProvider>(); },
            [&] { return Target<InventoryAutoLevelButtonTargetProvider>(); },
            [&] { return Target<InventoryAutoMergeButtonTargetProvider>(); },
            [&] { return Target<InventoryItemTargetProvider>(); },
            [&] { return Target<InventoryItemEquipTargetProvider>(); },
            [&] { return Target<InventoryItemUpgradeTargetProvider>(); },
            [&] { return Target<ShopLootboxOfferTargetProvider>(); },
            [&] { return Target<AvailableTalentTargetProvider>(); },
            [&] { return Target<TalentsPurchaseTargetProvider>(); }};
  }
  static std::string PathOf(engine::Transform* t) { return t ? t->gameObject()->Path() : "<none>"; }
};

// The player is booted but no menu, inventory or shop provider is set up. Each target provider
// must then answer null rather than fail on a screen that does not exist.
TEST_F(TargetProvidersTest, WithoutTheirScreensEveryProviderNamesNothing) {
  Boot(5);
  for (auto& target : All()) EXPECT_EQ(target(), nullptr);
}

// Goes through the screens in turn, since a provider can name its element only while the screen
// holding it is up. Fixed buttons are compared by path, elements created from data by their
// transform.
TEST_F(TargetProvidersTest, EachProviderNamesItsElementOnTheLiveScreens) {
  Boot(5);  // inventory, shop and talents open
  Asset<MenuUIProvider>("data/ui/MenuUIProvider")->ManualAwake();
  Asset<InventoryUIProvider>("data/ui/InventoryUIProvider")->ManualAwake();
  Asset<Core::Shop::ShopUIProvider>("data/ui/ShopUIProvider")->ManualAwake();
  MenuUIProvider::Show();
  RunFor(0.5);
  const std::string bar = "UIContainer/--- 5 ---/MainMenu/Content/Buttons/";
  EXPECT_EQ(PathOf(Target<BattleScreenButtonTargetProvider>()), bar + "BattleButton");
  // Two providers share this button, and the play and start providers below share another. Both of
  // a pair are checked, so that a change to one of them shows up.
  EXPECT_EQ(PathOf(Target<BattleTabButtonTargetProvider>()), bar + "BattleButton");
  EXPECT_EQ(PathOf(Target<PlayButtonTargetProvider>()), "UIContainer/--- 5 ---/BattleTab/Content/PlayButton");
  EXPECT_EQ(PathOf(Target<StartButtonTargetProvider>()), "UIContainer/--- 5 ---/BattleTab/Content/PlayButton");
  EXPECT_EQ(PathOf(Target<InventoryButtonTargetProvider>()), bar + "InventoryButton");
  EXPECT_EQ(PathOf(Target<ShopTabButtonTargetProvider>()), bar + "ShopButton");
  EXPECT_EQ(PathOf(Target<TalentsTabButtonTargetProvider>()), bar + "TalentsButton");

  // The talents tab.
  ASSERT_EQ(Click(bar + "TalentsButton"), "");
  RunFor(0.5);
  const std::string talents = PathOf(Target<AvailableTalentTargetProvider>());
  EXPECT_NE(talents, "<none>");
  // Only the tab is checked, not the exact path, so the test does not depend on which talent is
  // available.
  EXPECT_NE(talents.find("TalentsTab"), std::string::npos) << talents;
  EXPECT_NE(PathOf(Target<TalentsPurchaseTargetProvider>()).find("TalentsTab"), std::string::npos);

  // The shop.
  ASSERT_EQ(Click(bar + "ShopButton"), "");
  RunFor(0.5);
  EXPECT_EQ(Target<ShopLootboxOfferTargetProvider>(),
            Core::Shop::ShopUIProvider::shopScreen->LootboxAdsOffer()->transform());

  // The inventory with one item, then its item panel.
  InventoryService::AddRandomItems(InventoryRarity::Common, 1);
  ASSERT_EQ(Click(bar + "InventoryButton"), "");
  RunFor(0.5);
  const std::string screen = "UIContainer/--- 2 ---/InventoryScreen/Content/";
  EXPECT_EQ(PathOf(Target<InventoryAutoEquipButtonTargetProvider>()), screen + "AutoEquipButton");
  EXPECT_EQ(PathOf(Target<InventoryAutoLevelButtonTargetProvider>()), screen + "AutoLevelButton");
  EXPECT_EQ(PathOf(Target<InventoryAutoMergeButtonTargetProvider>()), screen + "AutoMergeButton");
  // The grid shows the unworn items of the selected type: show the one item's type.
  const auto item = InventoryService::GetAllItems().front();
  // An equipped item is missing from the grid, which would leave the item provider without a card,
  // so the item is taken off first.
  if (InventoryService::HasEquippedItem(item.uniqueID)) InventoryService::UnequipItem(item.uniqueID, true);
  InventoryUIProvider::inventoryScreen->tabsSwitcher->SelectTab(item.itemType());
  RunFor(0.1);
  engine::Transform* card = Target<InventoryItemTargetProvider>();
  ASSERT_NE(card, nullptr);
  // With a single item in the inventory the first card is that item's card, so the front of the
  // list is an exact expectation.
  EXPECT_EQ(card, InventoryUIProvider::inventoryScreen->ItemsLayout()->ItemViews().front()->transform());
  EXPECT_EQ(Target<InventoryItemEquipTargetProvider>(), nullptr);  // no panel yet
  InventoryUIProvider::ShowItemPanel(InventoryService::GetAllItems().front().uniqueID);
  RunFor(0.5);
  EXPECT_EQ(Target<InventoryItemEquipTargetProvider>(), InventoryUIProvider::itemPanel->EquipButton()->transform());
  EXPECT_EQ(Target<InventoryItemUpgradeTargetProvider>(), InventoryUIProvider::itemPanel->UpgradeButton()->transform());

  // A spotlight through a provider lands on its element.
  UnmaskSettings s;
  s.withTargetProvider = true;
  // The provider sits on an object of its own, as a tutorial step would hold it. The spotlight
  // must resolve it to the upgrade button, not point at the step.
  s.targetProvider = engine::GameObject::Create("Step")->AddComponent<InventoryItemUpgradeTargetProvider>();
  UnmaskUIProvider::Show(s);
  EXPECT_EQ(UnmaskUIProvider::TargetTransform(), InventoryUIProvider::itemPanel->UpgradeButton()->transform());
}

// Runs the nudge from opening the inventory to the press. The test calls neither Show nor Hide on
// the spotlight, so both trace entries come from the nudge's own requests.
TEST_F(SpotlightTest, TheInventoryNudgePointsTheSpotlightAtTheButtonAndThePressTakesItDown) {
  Boot(5);
  Asset<MenuUIProvider>("data/ui/MenuUIProvider")->ManualAwake();
  Asset<InventoryUIProvider>("data/ui/InventoryUIProvider")->ManualAwake();
  // Saved progress is written before the inventory opens, so that the nudge finds it. With these
  // counts the nudge is due; after the press usageCount goes from 0 to 1 and ignoreCount stays at
  // 1.
  engine::Prefs::SetString("inventory_auto_options_tutorial", "{\"ignoreCount\":1,\"usageCount\":0}");
  InventoryService::AddRandomItems(InventoryRarity::Common, 1);  // auto equip has work to do
  InventoryUIProvider::ShowInventory();
  RunFor(0.5);
  const std::string screen = "UIContainer/--- 2 ---/InventoryScreen/Content/";
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(UnmaskUIProvider::TargetPath(), screen + "AutoEquipButton");
  EXPECT_TRUE(Screen()->hand->gameObject()->activeSelf());  // the screen's settings for auto_equip
  EXPECT_FLOAT_EQ(Screen()->background->color.a, 0.8f);
  const engine::Rect hole = Screen()->HoleRect();
  const engine::Vector2 centre =
      engine::RectTransformUtility::ScreenCenter(engine::RectTransform::Of(engine::GameObject::Find(screen + "AutoEquipButton")->transform()));
  // The hole need only cover the button's centre; its exact size is left to the settings.
  EXPECT_TRUE(hole.Contains(centre));

  // The press passes through the hole to the real button, and that same press takes the spotlight
  // down: no longer displayed at once, and gone after the fade.
  ASSERT_EQ(Click(screen + "AutoEquipButton"), "");
  EXPECT_FALSE(provider->IsDisplayed());
  RunFor(0.5);
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(trace, (std::vector<std::string>{"shown", "hidden"}));
  EXPECT_EQ(engine::Prefs::GetString("inventory_auto_options_tutorial"), "{\"ignoreCount\":1,\"usageCount\":1}");
}

// A tutorial's spotlight that is up when the inventory opens keeps the screen: the nudge waits,
// with no error line, and the nudge's hide (its button pressed) leaves the tutorial's spotlight.
TEST_F(SpotlightTest, TheInventoryNudgeWaitsWhileATutorialSpotlightIsUpAndLeavesItUp) {
  Boot(5);
  Asset<MenuUIProvider>("data/ui/MenuUIProvider")->ManualAwake();
  Asset<InventoryUIProvider>("data/ui/InventoryUIProvider")->ManualAwake();
  engine::Prefs::SetString("inventory_auto_options_tutorial", "{\"ignoreCount\":1,\"usageCount\":0}");
  InventoryService::AddRandomItems(InventoryRarity::Common, 1);
  // Up before the inventory opens, with the nudge's saved counts the same as in the test above.
  // The only difference is who holds the spotlight.
  UnmaskUIProvider::Show(OnElement());
  RunFor(0.5);
  ASSERT_NE(Screen(), nullptr);
  // Kept to compare identity: a nudge that replaced the screen with its own would leave a non-null
  // but different pointer.
  Core::UIUnmaskScreen* tutorials = Screen();
  InventoryUIProvider::ShowInventory();
  RunFor(0.5);
  EXPECT_EQ(Screen(), tutorials);
  EXPECT_EQ(UnmaskUIProvider::TargetTransform(), element->transform());
  // Zero refusals means that the nudge held back on its own, rather than calling Show and being
  // turned away.
  EXPECT_EQ(Errors(RefusedLine), 0u);
  // Called directly in place of the button press. The request must end only a spotlight that the
  // nudge itself put up, so the tutorial's stays displayed.
  InventoryHelperAutoOptionsTutorial::HideSpotlightRequest();
  RunFor(0.5);
  EXPECT_EQ(Screen(), tutorials);
  EXPECT_TRUE(provider->IsDisplayed());
}

}  // namespace
