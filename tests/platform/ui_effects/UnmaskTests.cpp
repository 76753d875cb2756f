// The unmask cut-out: fitted to its target, following it, and letting touches through the cut-out
// only. Also the effect components' content fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/ui_effects/Gradient.h"
#include "platform/ui_effects/Shine.h"
#include "platform/ui_effects/Transition.h"
#include "platform/ui_effects/Unmask.h"

using namespace engine;
using ui_effects::Unmask;
using ui_effects::UnmaskRaycastFilter;

namespace {

RectTransform* Element(const char* name, GameObject* parent, Vector2 size, Vector2 at = {}) {
  GameObject* g = GameObject::Create(name, parent->transform());
  auto* r = g->AddComponent<RectTransform>();
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(at);
  return r;
}

struct UnmaskTest : ::testing::Test {
  TestWorld world;
  GameObject* canvas = nullptr;
  RectTransform* play = nullptr;
  RectTransform* target = nullptr;
  Unmask* unmask = nullptr;
  int playClicks = 0, shopClicks = 0;
  Subscription a, b;
  void SetUp() override {
    Screen::SetResolution(1080, 1920);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* menu = Element("Menu", canvas, {1080, 1920})->gameObject();
    play = Element("Play", menu, {200, 100}, {0, -400});
    play->gameObject()->AddComponent<Image>();
    a = play->gameObject()->AddComponent<Button>()->onClick.Subscribe([this] { ++playClicks; });
    RectTransform* shop = Element("Shop", menu, {200, 100}, {300, -400});
    shop->gameObject()->AddComponent<Image>();
    b = shop->gameObject()->AddComponent<Button>()->onClick.Subscribe([this] { ++shopClicks; });

    // The spotlight, over the menu: a dimming background with a hole fitted to `target`.
    GameObject* spot = Element("Spotlight", canvas, {1080, 1920})->gameObject();
    RectTransform* background = Element("Background", spot, {1080, 1920});
    background->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.9f);
    target = Element("Target", spot, {100, 100});
    RectTransform* mask = Element("Mask", spot, {10, 10});
    mask->gameObject()->AddComponent<Image>()->raycastTarget = false;
    unmask = mask->gameObject()->AddComponent<Unmask>();
    unmask->fitTarget = target;
    background->gameObject()->AddComponent<UnmaskRaycastFilter>()->targetUnmask = unmask;
    // The hole sized like the mask and moved over Play (the spotlight's follow step).
    target->SetSizeDelta({220, 120});
    target->SetPosition(play->position());
    world.Step();
  }
  std::string TopAt(Vector2 p) {
    auto hits = EventSystem::RaycastAll(p);
    return hits.empty() ? "" : hits.front().gameObject->name;
  }
};

TEST_F(UnmaskTest, TouchesPassThroughTheCutOutOnly) {
  auto c = dynamic_cast<RectTransform*>(unmask->transform())->GetWorldCorners();
  EXPECT_EQ(Vector2(c[0].x, c[0].y), Vector2(430, 500));  // 220 x 120 around Play's centre (540, 560)
  EXPECT_EQ(Vector2(c[2].x, c[2].y), Vector2(650, 620));
  struct Probe {
    Vector2 point;
    const char* top;
  };
  const Probe probes[] = {
      {{540, 560}, "Play"},        // in the hole, on the button
      {{435, 505}, ""},            // in the hole beside the button: the menu has no graphic there
      {{649, 619}, ""},
      {{650, 560}, "Background"},  // the hole's right edge is outside it
      {{840, 560}, "Background"},  // Shop, covered
      {{540, 960}, "Background"},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.point.ToString());
    EXPECT_EQ(TopAt(p.point), p.top);
  }
  EXPECT_TRUE(EventSystem::Click("Canvas/Menu/Play"));
  ClickResult r = EventSystem::Click("Canvas/Menu/Shop");
  EXPECT_FALSE(r);
  EXPECT_NE(r.reason.find("covered at (840, 560) by 'Canvas/Spotlight/Background'"), std::string::npos) << r.reason;
  EXPECT_EQ(playClicks, 1);
  EXPECT_EQ(shopClicks, 0);

  // Without the unmask (disabled), the background blocks everything.
  unmask->SetEnabled(false);
  EXPECT_EQ(TopAt({540, 560}), "Background");
  EXPECT_FALSE(EventSystem::Click("Canvas/Menu/Play"));
}

TEST_F(UnmaskTest, TheCutOutFollowsItsTarget) {
  target->SetPosition(Vector3(840, 560, 0));  // over Shop now
  world.Step();                                // fitted again after LateUpdate
  EXPECT_EQ(TopAt({840, 560}), "Shop");
  EXPECT_EQ(TopAt({540, 560}), "Background");
  // Fitting also takes the target's scale and rotation.
  target->localScale = Vector3(0.5f, 0.5f, 1);
  unmask->Fit();
  auto c = dynamic_cast<RectTransform*>(unmask->transform())->GetWorldCorners();
  EXPECT_EQ(Vector2(c[0].x, c[0].y), Vector2(785, 530));
  EXPECT_EQ(Vector2(c[2].x, c[2].y), Vector2(895, 590));
  // Without fitOnLateUpdate it stays where it was last fitted.
  unmask->fitOnLateUpdate = false;
  target->SetPosition(Vector3(540, 560, 0));
  world.Step();
  EXPECT_EQ(TopAt({840, 560}), "Shop");
}

TEST(UIEffectsTest, ContentFieldsOfTheEffects) {
  TestWorld world;
  GameObject* g = GameObject::Create("Bar");
  auto* shine = g->AddComponent<ui_effects::Shine>();
  auto* gradient = g->AddComponent<ui_effects::Gradient>();
  auto* transition = g->AddComponent<ui_effects::Transition>();
  EXPECT_TRUE(Json::Overlay(R"({"effectFactor": 0.25, "brightness": 0.8})", *shine));
  EXPECT_TRUE(Json::Overlay(R"({"direction": 3, "rotation": -90, "offset2": {"x": 0.5, "y": -1}})", *gradient));
  EXPECT_TRUE(Json::Overlay(R"({"effectFactor": 1})", *transition));
  EXPECT_FLOAT_EQ(shine->effectFactor, 0.25f);
  EXPECT_FLOAT_EQ(shine->brightness, 0.8f);
  EXPECT_EQ(gradient->direction, ui_effects::Gradient::Direction::Diagonal);
  EXPECT_FLOAT_EQ(gradient->rotation, -90);
  EXPECT_EQ(gradient->offset2, Vector2(0.5f, -1));
  EXPECT_FLOAT_EQ(transition->effectFactor, 1);
}

}  // namespace
