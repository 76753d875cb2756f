// Layout groups: where the horizontal, vertical and grid groups put their children; content size
// fitting; when layouts re-place their children.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Places groups of UI elements under a screen-sized canvas and compares their world rectangles
// with worked-out ones. Element makes a rect of a given size, centred in its parent until a layout
// moves it, and the fixture's Group puts a layout component and its children on top of that. A
// test sets the group's fields, steps the world so that the layout runs, then reads the result
// through WorldRect, by ExpectPlaced or directly. Coordinates are screen pixels with y upwards, so
// a 500 x 100 group on the 1080 x 1920 screen has its lower-left corner at 290, 910.
RectTransform* Element(const char* name, Transform* parent, Vector2 size) {
  GameObject* g = GameObject::Create(name, parent);
  auto* r = g->AddComponent<RectTransform>();
  r->SetSizeDelta(size);
  return r;
}

// Corners 0 and 2 are opposite ones, the minimum and the maximum, so two points are enough for a
// rectangle that is not rotated.
Rect WorldRect(const RectTransform* r) {
  auto c = r->GetWorldCorners();
  return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Gives each test a fresh canvas at a fixed resolution. The expected numbers in this file are
// worked out from 1080 x 1920, so changing it changes nearly all of them.
struct LayoutTest : ::testing::Test {
  TestWorld world;
  Transform* canvas = nullptr;
  void SetUp() override {
    Screen::SetResolution(1080, 1920);
    GameObject* c = GameObject::Create("Canvas");
    c->AddComponent<Canvas>();
    // Updates the canvases now rather than in the next frame, so the tests parent their elements
    // to a canvas that has been through an update.
    Canvas::UpdateCanvases();
    canvas = c->transform();
  }
  /// A group object of `size` at the screen centre with `count` children of `childSize`.
  template <class G>
  G* Group(Vector2 size, int count, Vector2 childSize, std::vector<RectTransform*>& children) {
    RectTransform* r = Element("Group", canvas, size);
    auto* g = r->gameObject()->AddComponent<G>();
    // Children are appended in creation order, which is also the order ExpectPlaced compares them
    // in; the caller's list has to start empty for the indexes to match.
    for (int i = 0; i < count; ++i) children.push_back(Element("Child", r, childSize));
    return g;
  }
};

// The size check is an ASSERT because the loop indexes both lists: on a mismatch it leaves this
// helper, while the calling test goes on.
void ExpectPlaced(const std::vector<RectTransform*>& children, const std::vector<Rect>& want) {
  ASSERT_EQ(children.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    Rect got = WorldRect(children[i]);
    EXPECT_FLOAT_EQ(got.x, want[i].x);
    EXPECT_FLOAT_EQ(got.y, want[i].y);
    EXPECT_FLOAT_EQ(got.width, want[i].width);
    EXPECT_FLOAT_EQ(got.height, want[i].height);
  }
}

// One row or column setup. `control` and `expand` are each applied to both axes, and `want` holds
// the children's rectangles in creation order, with x and y at the lower-left corner.
struct LineCase {
  const char* what;
  bool vertical;
  TextAnchor alignment;
  bool control, expand;
  std::vector<Rect> want;
};

// The group is 500 x 100 (horizontal) or 100 x 500 (vertical) at the centre of the screen:
// x 290..790, y 910..1010, or x 490..590, y 710..1210. Padding left 10, right 20, top 5,
// bottom 5; spacing 10; three children of 100 x 50 (horizontal) or 50 x 100 (vertical).
TEST_F(LayoutTest, HorizontalAndVerticalGroups) {
  // Worked for the centred row: the children and gaps take 3 x 100 + 2 x 10 = 320 of the 470
  // inside the padding, so half of the spare 150 is added to 300, giving 375. Upwards, 40 of the
  // inner 90 are spare, giving 915 + 20 = 935. With sizes controlled and expanded, (470 - 20) / 3
  // = 150 wide and the full 90 high. The first child of a column is the top one: 1210 - 5 - 100 =
  // 1105.
  const LineCase cases[] = {
      {"row, upper left", false, TextAnchor::UpperLeft, false, false,
       {{300, 955, 100, 50}, {410, 955, 100, 50}, {520, 955, 100, 50}}},
      {"row, middle centre", false, TextAnchor::MiddleCenter, false, false,
       {{375, 935, 100, 50}, {485, 935, 100, 50}, {595, 935, 100, 50}}},
      {"row, lower right", false, TextAnchor::LowerRight, false, false,
       {{450, 915, 100, 50}, {560, 915, 100, 50}, {670, 915, 100, 50}}},
      {"row, sizes controlled and expanded", false, TextAnchor::UpperLeft, true, true,
       {{300, 915, 150, 90}, {460, 915, 150, 90}, {620, 915, 150, 90}}},
      {"column, upper left", true, TextAnchor::UpperLeft, false, false,
       {{500, 1105, 50, 100}, {500, 995, 50, 100}, {500, 885, 50, 100}}},
      {"column, middle centre", true, TextAnchor::MiddleCenter, false, false,
       {{510, 1020, 50, 100}, {510, 910, 50, 100}, {510, 800, 50, 100}}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts over in a reset world. SetUp must run again after the reset, since it
    // creates the canvas that Group uses as the parent.
    World::Reset();
    SetUp();
    std::vector<RectTransform*> children;
    HorizontalOrVerticalLayoutGroup* g = nullptr;
    if (c.vertical) g = Group<VerticalLayoutGroup>({100, 500}, 3, {50, 100}, children);
    else g = Group<HorizontalLayoutGroup>({500, 100}, 3, {100, 50}, children);
    g->padding = RectOffset{10, 20, 5, 5};
    g->spacing = 10;
    g->childAlignment = c.alignment;
    g->childControlWidth = g->childControlHeight = c.control;
    g->childForceExpandWidth = g->childForceExpandHeight = c.expand;
    // The fields were set after the children had been added; the layout runs inside this step and
    // so sees the final values.
    world.Step();
    ExpectPlaced(children, c.want);
  }
}

// One grid setup; `count` is the number of children, and `want` lists their cells in creation
// order, so it also shows the fill order.
struct GridCase {
  const char* what;
  GridLayoutGroup::Constraint constraint;
  int count;
  TextAnchor alignment;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  std::vector<Rect> want;
};

// The grid is 500 x 400 at the centre (x 290..790, y 760..1160) with padding 10, cells of
// 100 x 80 and spacing 10; five children. Four cells fit in a row.
TEST_F(LayoutTest, GridGroup) {
  using G = GridLayoutGroup;
  // Four cells need 4 x 100 + 3 x 10 = 430 of the inner 480, and a fifth would need 540. Two
  // centred columns are 210 wide and three rows 260 high, so the first cell is at x 300 + 270 / 2
  // = 435 and y 1150 - 120 / 2 - 80 = 1010. The start corner changes the fill order within the
  // block of used cells, not the block's place: from the lower right, the block still sits at the
  // upper left, so the first cell is at 630, 980.
  const GridCase cases[] = {
      {"flexible, rows from the upper left", G::Constraint::Flexible, 5, TextAnchor::UpperLeft, G::Corner::UpperLeft,
       G::Axis::Horizontal,
       {{300, 1070, 100, 80}, {410, 1070, 100, 80}, {520, 1070, 100, 80}, {630, 1070, 100, 80}, {300, 980, 100, 80}}},
      {"two columns, centred", G::Constraint::FixedColumnCount, 5, TextAnchor::MiddleCenter, G::Corner::UpperLeft,
       G::Axis::Horizontal,
       {{435, 1010, 100, 80}, {545, 1010, 100, 80}, {435, 920, 100, 80}, {545, 920, 100, 80}, {435, 830, 100, 80}}},
      {"from the lower right", G::Constraint::Flexible, 5, TextAnchor::UpperLeft, G::Corner::LowerRight,
       G::Axis::Horizontal,
       {{630, 980, 100, 80}, {520, 980, 100, 80}, {410, 980, 100, 80}, {300, 980, 100, 80}, {630, 1070, 100, 80}}},
      {"two rows, in columns", G::Constraint::FixedRowCount, 5, TextAnchor::UpperLeft, G::Corner::UpperLeft,
       G::Axis::Vertical,
       {{300, 1070, 100, 80}, {300, 980, 100, 80}, {410, 1070, 100, 80}, {410, 980, 100, 80}, {520, 1070, 100, 80}}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.what);
    World::Reset();
    SetUp();
    std::vector<RectTransform*> children;
    // The children start at 30 x 30, unlike any expected size, so a match proves that the grid
    // gave them its cell size.
    auto* g = Group<GridLayoutGroup>({500, 400}, c.count, {30, 30}, children);
    g->padding = RectOffset{10, 10, 10, 10};
    g->cellSize = {100, 80};
    g->spacing = {10, 10};
    g->constraint = c.constraint;
    // Set in the flexible cases too, where it must have no effect: those still expect four cells
    // in a row.
    g->constraintCount = 2;
    g->childAlignment = c.alignment;
    g->startCorner = c.corner;
    g->startAxis = c.axis;
    world.Step();
    ExpectPlaced(children, c.want);
  }
}

TEST_F(LayoutTest, ContentSizeFitterAndLayoutElements) {
  std::vector<RectTransform*> children;
  auto* g = Group<VerticalLayoutGroup>({300, 10}, 3, {100, 50}, children);
  g->padding = RectOffset{0, 0, 5, 5};
  g->spacing = 10;
  // With control and expansion off, the children keep their own 50 high rects, and these are what
  // the fitter adds up.
  g->childControlWidth = g->childControlHeight = false;
  g->childForceExpandWidth = g->childForceExpandHeight = false;
  auto* fitter = g->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  world.Step();
  RectTransform* r = g->rectTransform();
  EXPECT_FLOAT_EQ(r->rect().height, 180);  // 5 + 3 x 50 + 2 x 10 + 5
  EXPECT_FLOAT_EQ(r->rect().width, 300);   // horizontal fit off
  // An element outside the layout does not count; a preferred size counts when controlled.
  children[2]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  // From here heights come from layout sizes instead of the children's rects, so a child without a
  // layout size shrinks from 50 to 0.
  g->childControlHeight = true;
  auto* e = children[0]->gameObject()->AddComponent<LayoutElement>();
  e->preferredHeight = 70;
  world.Step();
  // The ignored third child takes its gap with it: two children leave one spacing of 10, which
  // still counts next to the child of height 0. The total is 90.
  EXPECT_FLOAT_EQ(r->rect().height, 5 + 70 + 10 + 0 + 5);
  EXPECT_FLOAT_EQ(children[0]->rect().height, 70);
  EXPECT_FLOAT_EQ(children[1]->rect().height, 0);  // controlled, with no layout size
}

TEST_F(LayoutTest, LayoutsReplaceChildrenWhenTheResultChanges) {
  std::vector<RectTransform*> children;
  auto* g = Group<HorizontalLayoutGroup>({500, 100}, 2, {100, 50}, children);
  g->childControlWidth = g->childControlHeight = false;
  g->childForceExpandWidth = g->childForceExpandHeight = false;
  g->spacing = 10;
  world.Step();
  // The group's left edge is at 290, so the second child starts at 290 + 100 + 10.
  EXPECT_FLOAT_EQ(WorldRect(children[1]).x, 400);
  // Something else moves a laid-out child (a tween): it stays moved while nothing changes.
  children[1]->SetAnchoredPosition(children[1]->anchoredPosition() + Vector2(0, 30));
  world.RunFrames(3);
  // The row hangs from the group's top edge at 1010, which puts a 50 high child at 960; the extra
  // 30 is the move made above, kept through three frames.
  EXPECT_FLOAT_EQ(WorldRect(children[1]).y, 960 + 30);
  // A new child changes the result: everybody is placed again, in the next frame.
  RectTransform* third = Element("Third", g->transform(), {100, 50});
  EXPECT_FLOAT_EQ(WorldRect(third).x, 490);  // not laid out yet: centred
  world.Step();
  // Third in the row: 290 + 2 x (100 + 10).
  EXPECT_FLOAT_EQ(WorldRect(third).x, 510);
  // Placing the row again also undoes the move by 30, though this child's own slot did not change.
  EXPECT_FLOAT_EQ(WorldRect(children[1]).y, 960);
  // Deactivating a child closes the gap; an immediate rebuild does it at once.
  children[0]->gameObject()->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(g->rectTransform());
  // No frame has passed since the child was deactivated, so these positions come from the forced
  // rebuild alone.
  EXPECT_FLOAT_EQ(WorldRect(children[1]).x, 290);
  EXPECT_FLOAT_EQ(WorldRect(third).x, 400);
  // A disabled group leaves its children alone.
  g->SetEnabled(false);
  children[0]->gameObject()->SetActive(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(g->rectTransform());
  world.Step();
  // An active group would have moved it back to 510 once the first child returned; neither the
  // forced rebuild nor a frame does so now.
  EXPECT_FLOAT_EQ(WorldRect(third).x, 400);
}

// A root canvas fills the screen; a nested one keeps its own rectangle. Which canvases are roots
// follows moves, enables and disables from one frame to the next.
TEST_F(LayoutTest, RootCanvasesFollowMovesEnablesAndDisables) {
  RectTransform* holder = Element("Holder", canvas, {400, 300});
  RectTransform* nested = Element("Nested", holder, {200, 100});
  auto* nestedCanvas = nested->gameObject()->AddComponent<Canvas>();
  GameObject* other = GameObject::Create("Other");
  auto* otherCanvas = other->AddComponent<Canvas>();
  world.Step();
  // Runs a frame before measuring, because the root state is brought up to date from one frame to
  // the next. Exact comparison works here, as the screen's numbers are whole.
  auto fillsTheScreen = [&] {
    world.Step();
    const Rect r = WorldRect(nested);
    return r.x == 0 && r.y == 0 && r.width == 1080 && r.height == 1920;
  };
  // Being a root stretches the element to the whole screen. Steps that make it nested again
  // restore 200 x 100, so that a leftover screen size is not taken for a root's.
  auto shrink = [&] { nested->SetSizeDelta({200, 100}); };
  EXPECT_FALSE(fillsTheScreen());
  struct Step {
    const char* what;
    std::function<void()> act;
    bool root;
  };
  // The steps build on one another and must stay in this order: each starts from the hierarchy the
  // one before left. A canvas counts as nested while an enabled canvas is above it, which is why
  // disabling the upper one is enough to make this one a root.
  const Step steps[] = {
      {"moved to the top", [&] { nested->gameObject()->transform()->SetParent(nullptr); }, true},
      {"moved under another canvas", [&] { nested->gameObject()->transform()->SetParent(other->transform()); shrink(); },
       false},
      {"the canvas above disabled", [&] { otherCanvas->SetEnabled(false); }, true},
      {"the canvas above enabled again", [&] { otherCanvas->SetEnabled(true); shrink(); }, false},
      {"its parent moved to the top", [&] { other->transform()->SetParent(holder); shrink(); }, false},
      {"the canvas above deactivated", [&] { other->SetActive(false); nested->gameObject()->transform()->SetParent(nullptr); }, true},
      {"disabled itself and moved under the first", [&] {
         // Disabled, moved and enabled with no frame in between, so the update sees just the end
         // state.
         nestedCanvas->SetEnabled(false);
         nested->gameObject()->transform()->SetParent(holder);
         nestedCanvas->SetEnabled(true);
         shrink();
       }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(fillsTheScreen(), step.root);
    // Read after fillsTheScreen, whose frame has already applied the change; swapping the two
    // checks would read the flag too early.
    EXPECT_EQ(nestedCanvas->isRootCanvas(), step.root);
  }
}

// The outer row controls its columns' sizes, so each inner group has to report a size worked out
// from its cells. The columns start at 10 x 10, which none of the expected sizes match.
TEST_F(LayoutTest, NestedGroupsUseTheInnerSize) {
  RectTransform* outer = Element("Outer", canvas, {600, 200});
  auto* og = outer->gameObject()->AddComponent<HorizontalLayoutGroup>();
  og->childControlWidth = og->childControlHeight = true;
  og->childForceExpandWidth = og->childForceExpandHeight = false;
  og->spacing = 20;
  std::vector<RectTransform*> columns;
  for (int i = 0; i < 2; ++i) {
    RectTransform* col = Element("Column", outer, {10, 10});
    auto* vg = col->gameObject()->AddComponent<VerticalLayoutGroup>();
    vg->childControlWidth = vg->childControlHeight = false;
    vg->childForceExpandWidth = vg->childForceExpandHeight = false;
    // The first column gets one cell of 80 x 60, the second two of 120 x 60, so the columns differ
    // in both width and height.
    for (int k = 0; k < i + 1; ++k) Element("Cell", col, {80 + 40.0f * static_cast<float>(i), 60});
    columns.push_back(col);
  }
  world.Step();
  // Each column is as wide as its widest cell and as tall as its cells.
  EXPECT_FLOAT_EQ(columns[0]->rect().width, 80);
  EXPECT_FLOAT_EQ(columns[1]->rect().width, 120);
  EXPECT_FLOAT_EQ(columns[0]->rect().height, 60);
  EXPECT_FLOAT_EQ(columns[1]->rect().height, 120);
  // The outer group is 600 wide and centred, so its left edge is at 540 - 300 = 240.
  EXPECT_FLOAT_EQ(WorldRect(columns[1]).x, 240 + 80 + 20);
}

}  // namespace
