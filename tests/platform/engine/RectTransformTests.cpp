// Rect transforms: the rectangle from anchors, pivot and size; corners; keeping the anchored
// position through outside moves, parent changes and copies; screen points.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

using namespace engine;

namespace {

RectTransform* MakeRect(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                        Vector2 sizeDelta, Vector2 anchored) {
  GameObject* g = GameObject::Create(name, parent);
  auto* r = g->AddComponent<RectTransform>();
  r->SetAnchors(anchorMin, anchorMax);
  r->SetPivot(pivot);
  r->SetSizeDelta(sizeDelta);
  r->SetAnchoredPosition(anchored);
  return r;
}

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, w);
  EXPECT_FLOAT_EQ(r.height, h);
}

/// World bounds from the corners (bottom-left, top-left, top-right, bottom-right).
Rect WorldRect(const RectTransform* r) {
  auto c = r->GetWorldCorners();
  return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

struct RectTest : ::testing::Test {
  TestWorld world;
  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;  // 400 x 200, centred on the screen
  void SetUp() override {
    Screen::SetResolution(1080, 1920);
    GameObject* c = GameObject::Create("Canvas");
    canvas = c->AddComponent<Canvas>();
    Canvas::UpdateCanvases();
    panel = MakeRect("Panel", c->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {0, 0});
  }
};

TEST_F(RectTest, RootCanvasFillsTheScreen) {
  RectTransform* r = canvas->rectTransform();
  ASSERT_NE(r, nullptr);
  ExpectRect(r->rect(), -540, -960, 1080, 1920);
  ExpectRect(WorldRect(r), 0, 0, 1080, 1920);
  Screen::SetResolution(800, 600);
  world.Step();
  ExpectRect(WorldRect(r), 0, 0, 800, 600);
}

struct Placement {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  Rect local;   // expected rect()
  Rect screen;  // expected world bounds (the panel spans 340..740 x 860..1060)
};

TEST_F(RectTest, RectangleFromAnchorsPivotAndSize) {
  const Placement cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {490, 935, 100, 50}},
      {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}, {-50, -25, 100, 50},
       {500, 915, 100, 50}},
      {"top-left anchor, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {5, -5}, {0, -50, 100, 50},
       {345, 1005, 100, 50}},
      {"bottom-right anchor, centre pivot", {1, 0}, {1, 0}, {0.5f, 0.5f}, {40, 40}, {-20, 20}, {-20, -20, 40, 40},
       {700, 860, 40, 40}},
      {"stretched, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-190, -90, 380, 180},
       {350, 870, 380, 180}},
      {"stretched across, fixed height at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {-200, -30, 400, 30},
       {340, 1030, 400, 30}},
  };
  for (const Placement& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* r = MakeRect(c.what, panel, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
    ExpectRect(r->rect(), c.local.x, c.local.y, c.local.width, c.local.height);
    ExpectRect(WorldRect(r), c.screen.x, c.screen.y, c.screen.width, c.screen.height);
    // Reading through Transform agrees with the corners.
    Vector3 pivotWorld = r->position();
    EXPECT_FLOAT_EQ(pivotWorld.x, c.screen.x + c.pivot.x * c.screen.width);
    EXPECT_FLOAT_EQ(pivotWorld.y, c.screen.y + c.pivot.y * c.screen.height);
  }
}

TEST_F(RectTest, OffsetsAndEdgeSetters) {
  RectTransform* r = MakeRect("r", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The slider's insets: left 10, right 150, top 5, bottom 0.
  r->SetOffsetMin(Vector2(10, 0));
  r->SetOffsetMax(Vector2(-150, -5));
  EXPECT_EQ(r->offsetMin(), Vector2(10, 0));
  EXPECT_EQ(r->offsetMax(), Vector2(-150, -5));
  ExpectRect(WorldRect(r), 350, 860, 240, 195);

  r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20, 60);
  EXPECT_EQ(r->anchorMin().x, 1.0f);
  ExpectRect(WorldRect(r), 660, 860, 60, 195);
  r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0, 50);
  ExpectRect(WorldRect(r), 660, 1010, 60, 50);

  RectTransform* s = MakeRect("s", panel, {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 10}, {0, 0});
  s->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  s->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
  EXPECT_EQ(s->sizeDelta(), Vector2(-300, 40));
  ExpectRect(s->rect(), -50, -20, 100, 40);
}

TEST_F(RectTest, ParentResizeKeepsChildrenOnTheirAnchors) {
  RectTransform* corner = MakeRect("corner", panel, {1, 1}, {1, 1}, {1, 1}, {20, 20}, {0, 0});
  RectTransform* stretch = MakeRect("stretch", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  panel->SetSizeDelta(Vector2(600, 400));
  ExpectRect(WorldRect(corner), 820, 1140, 20, 20);    // still in the top-right corner
  ExpectRect(WorldRect(stretch), 240, 760, 600, 400);  // still covering the panel
  EXPECT_FLOAT_EQ(corner->position().x, 840);          // Transform reads agree at once
}

TEST_F(RectTest, OutsideMovesBecomeTheAnchoredPosition) {
  RectTransform* r = MakeRect("r", panel, {0, 1}, {0, 1}, {0, 1}, {100, 50}, {0, 0});
  r->SetPosition(Vector3(400, 1000, 0));  // world = screen pixels
  EXPECT_EQ(r->anchoredPosition(), Vector2(60, -60));
  // A relative move through localPosition (what a tween does) stays relative.
  r->localPosition.x += 15;
  EXPECT_EQ(r->anchoredPosition(), Vector2(75, -60));
  // ...also after the parent's rectangle changed before the move was seen.
  r->localPosition.y -= 5;
  panel->SetSizeDelta(Vector2(400, 300));
  EXPECT_EQ(r->anchoredPosition(), Vector2(75, -65));
  ExpectRect(WorldRect(r), 415, 995, 100, 50);  // the panel now spans 810..1110 in height
}

TEST_F(RectTest, ReparentingKeepingLocalValuesKeepsTheAnchoredPosition) {
  RectTransform* other = MakeRect("Other", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {200, 200}, {100, 100});
  RectTransform* r = MakeRect("r", panel, {1, 1}, {1, 1}, {1, 1}, {20, 20}, {-5, -5});
  r->SetParent(other, false);
  r->SyncChain();
  EXPECT_EQ(r->anchoredPosition(), Vector2(-5, -5));
  ExpectRect(WorldRect(r), 275, 275, 20, 20);  // top-right corner of Other (100..300)
  // Keeping the world pose instead: the anchored position follows the new parent.
  r->SetParent(panel, true);
  ExpectRect(WorldRect(r), 275, 275, 20, 20);
  EXPECT_EQ(r->anchoredPosition(), Vector2(275 + 20 - 740, 275 + 20 - 1060));
}

TEST_F(RectTest, CopiesOfATemplatePlaceByTheirAnchorsUnderTheNewParent) {
  auto tpl = GameObject::CreateTemplate("Badge");
  auto* tr = tpl->AddComponent<RectTransform>();
  tr->SetAnchors({1, 1}, {1, 1});
  tr->SetPivot({1, 1});
  tr->SetSizeDelta({30, 30});
  tr->SetAnchoredPosition({-10, -10});
  GameObject* copy = Instantiate(tpl.get(), panel);
  auto* cr = dynamic_cast<RectTransform*>(copy->transform());
  ASSERT_NE(cr, nullptr);
  cr->SyncChain();
  EXPECT_EQ(cr->anchoredPosition(), Vector2(-10, -10));
  ExpectRect(WorldRect(cr), 700, 1020, 30, 30);

  // A screen made at the root and then registered under a full-screen layer keeping its world
  // placement lands where its anchors say.
  auto screenTpl = GameObject::CreateTemplate("Screen");
  auto* sr = screenTpl->AddComponent<RectTransform>();
  sr->SetAnchors({0, 0}, {1, 1});
  sr->SetSizeDelta({0, 0});
  RectTransform* layer = MakeRect("--- 2 ---", canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  GameObject* screen = Instantiate(screenTpl.get());
  auto* screenRect = dynamic_cast<RectTransform*>(screen->transform());
  screenRect->SyncChain();
  screenRect->SetParent(layer, true);
  EXPECT_EQ(screenRect->anchoredPosition(), Vector2(0, 0));
  ExpectRect(WorldRect(screenRect), 0, 0, 1080, 1920);

  // The same straight after it was made, before anything placed it: a screen provider registers
  // its copy at once.
  for (Vector2 pivot : {Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(1, 0.25f)}) {
    sr->SetPivot(pivot);
    GameObject* fresh = Instantiate(screenTpl.get());
    auto* freshRect = dynamic_cast<RectTransform*>(fresh->transform());
    freshRect->SetParent(layer, true);
    EXPECT_EQ(freshRect->anchoredPosition(), Vector2(0, 0)) << pivot.x << "," << pivot.y;
    ExpectRect(WorldRect(freshRect), 0, 0, 1080, 1920);
  }
}

TEST_F(RectTest, ScreenPointsToLocalPoints) {
  RectTransform* r = MakeRect("r", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
  r->localScale = Vector3(2, 2, 1);
  r->SetLocalEulerAngles(Vector3(0, 0, 90));
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, Vector2(540, 1020), local));
  // 60 px above the centre, in a frame turned by 90 degrees and scaled by 2: (30, 0) locally.
  EXPECT_NEAR(local.x, 30, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, Vector2(540 + 99, 960)));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, Vector2(540 + 101, 960)));
  EXPECT_EQ(RectTransformUtility::ScreenCenter(r), Vector2(540, 960));
}

}  // namespace

namespace {
// The corners under turned and scaled parents: each is the parent's TransformPoint of the corner
// placed in the parent, bit for bit.
TEST_F(RectTest, CornersUnderTurnedAndScaledParentsArePlacedThroughTheParents) {
  panel->transform()->localRotation = Quaternion::Euler(0, 0, 30);
  panel->transform()->localScale = Vector3(2, 0.5f, 1);
  RectTransform* inner = MakeRect("Inner", panel->transform(), {0, 0}, {1, 1}, {0.25f, 0.75f}, {-30, -10}, {7, -3});
  inner->transform()->localRotation = Quaternion::Euler(10, 0, -15);
  const auto corners = inner->GetWorldCorners();
  const auto local = inner->GetLocalCorners();
  const Vector2 a = inner->anchoredPosition();
  const Rect parentArea = panel->rect();
  const Vector2 along = inner->anchorMin() + (inner->anchorMax() - inner->anchorMin()) * inner->pivot();
  const Vector2 ref = parentArea.min() + parentArea.size() * along;
  const Vector3 placed(a.x + ref.x, a.y + ref.y, inner->transform()->localPosition.z);
  for (int i = 0; i < 4; ++i) {
    const Vector3 inParent =
        placed + inner->transform()->localRotation * Vector3::Scale(inner->transform()->localScale, local[i]);
    const Vector3 expected = panel->transform()->TransformPoint(inParent);
    EXPECT_TRUE(corners[i].x == expected.x && corners[i].y == expected.y && corners[i].z == expected.z) << "corner " << i;
  }
}
}  // namespace
