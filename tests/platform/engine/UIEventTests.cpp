// Hit-testing through canvases and layers, canvas groups, programmatic clicks by path, pointer
// clicks and drags from scripted input, toggles, and the UI dump; hit tests into kept lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RaycastFilter.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIDump.h"
#include "tests/support/HeapCount.h"

using namespace engine;

namespace {

/// A centred element of the given size at an offset from its parent's centre.
GameObject* Element(const char* name, GameObject* parent, Vector2 size, Vector2 at = {}) {
  // Anchors and pivot keep their defaults, so `at` counts from the parent's centre: (300, 0) in a
  // full-screen layer lands at (840, 960).
  GameObject* g = GameObject::Create(name, parent->transform());
  auto* r = g->AddComponent<RectTransform>();
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(at);
  return g;
}

GameObject* Panel(const char* name, GameObject* parent, Vector2 size, Vector2 at = {}) {
  GameObject* g = Element(name, parent, size, at);
  // The Image is what makes a panel a hit target. A bare Element is not hit, which is why
  // full-screen layers can be stacked without covering anything.
  g->AddComponent<Image>();
  return g;
}

// Collects the names of clicked buttons in click order. The listeners capture `this`, so the
// object must stay where it is while they are subscribed; `subs` is declared after `log` and
// therefore destroyed before it.
struct Clicks {
  std::vector<std::string> log;
  std::vector<Subscription> subs;
  Button* Add(GameObject* g) {
    auto* b = g->AddComponent<Button>();
    // The name is copied when the button is added, so the listener does not need to reach back
    // into the object.
    std::string name = g->name;
    subs.push_back(b->onClick.Subscribe([this, name] { log.push_back(name); }));
    return b;
  }
};

// Members are destroyed in reverse order, so the click subscriptions go before the world does. The
// canvas is 1080x1920 with its centre at (540, 960), the point most tests probe.
struct UITest : ::testing::Test {
  TestWorld world;
  GameObject* canvasObject = nullptr;
  Clicks clicks;
  void SetUp() override {
    Debug::ClearCapture();
    Screen::SetResolution(1080, 1920);
    canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    // Updates the canvas before a test places anything under it, so elements are measured against
    // an up-to-date parent.
    Canvas::UpdateCanvases();
  }
  // Names come back front to back, so the first one is what a pointer at `p` would meet.
  std::vector<std::string> HitsAt(Vector2 p) {
    std::vector<std::string> names;
    for (const RaycastResult& r : EventSystem::RaycastAll(p)) names.push_back(r.gameObject->name);
    return names;
  }
};

// Order is decided first by the canvas's sortingOrder (5, 0, -1), then by position in the tree,
// where a later sibling and everything below it lies over an earlier one.
TEST_F(UITest, LaterSiblingsAndHigherCanvasesLieOnTop) {
  GameObject* layer1 = Element("--- 1 ---", canvasObject, {1080, 1920});
  GameObject* layer2 = Element("--- 2 ---", canvasObject, {1080, 1920});
  Panel("Back", layer1, {600, 600});
  Panel("Front", layer1, {200, 200});
  Panel("Popup", layer2, {100, 100}, {300, 0});
  GameObject* overlayObject = GameObject::Create("Overlay");
  overlayObject->AddComponent<Canvas>()->sortingOrder = 5;
  Panel("Toast", overlayObject, {50, 50});
  // A canvas below the first one: drawn first, so hit last.
  GameObject* under = GameObject::Create("Under");
  under->AddComponent<Canvas>()->sortingOrder = -1;
  Panel("Wallpaper", under, {1080, 1920});
  Canvas::UpdateCanvases();

  struct Probe {
    Vector2 point;
    std::vector<std::string> hits;
  };
  // Each probe steps out of one more panel. Toast ends at x = 565 and Front at 640, so 600 misses
  // Toast and 740 misses both. Popup covers 790 to 890 and Back ends at 840, so 830 lies on both.
  const Probe probes[] = {
      {{540, 960}, {"Toast", "Front", "Back", "Wallpaper"}},
      {{540 + 60, 960}, {"Front", "Back", "Wallpaper"}},
      {{540 + 200, 960}, {"Back", "Wallpaper"}},
      {{540 + 290, 960}, {"Popup", "Back", "Wallpaper"}},
      {{10, 10}, {"Wallpaper"}},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.point.ToString());
    EXPECT_EQ(HitsAt(p.point), p.hits);
  }
  // Moving Back last in its layer puts it over Front.
  layer1->transform()->GetChild(0)->SetAsLastSibling();
  // The new sibling order counts at once: no canvas update or frame runs between the move and this
  // hit test.
  EXPECT_EQ(HitsAt({540, 960}), (std::vector<std::string>{"Toast", "Back", "Front", "Wallpaper"}));
}

// Everything is stacked on the screen's centre, so one probe there covers every case, and a panel
// missing from the list was left out by its own setting and not by its place.
TEST_F(UITest, WhatIsLeftOutOfHits) {
  GameObject* a = Panel("NotTarget", canvasObject, {100, 100});
  a->GetComponent<Image>()->raycastTarget = false;
  GameObject* b = Panel("Inactive", canvasObject, {100, 100});
  b->SetActive(false);
  GameObject* c = Panel("DisabledImage", canvasObject, {100, 100});
  c->GetComponent<Image>()->SetEnabled(false);
  GameObject* group = Element("PassThrough", canvasObject, {400, 400});
  group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Panel("InsideGroup", group, {100, 100});
  GameObject* blocking = Element("Blocking", canvasObject, {400, 400});
  auto* g = blocking->AddComponent<CanvasGroup>();
  g->interactable = false;  // still hit: only interaction is off
  Panel("InsideBlocking", blocking, {100, 100});
  EXPECT_EQ(HitsAt({540, 960}), (std::vector<std::string>{"InsideBlocking"}));
  // The same group now lets hits through, which takes InsideBlocking out of the list although the
  // panel itself has not changed.
  g->blocksRaycasts = false;
  EXPECT_TRUE(HitsAt({540, 960}).empty());
  // A nested group that ignores its parents blocks again.
  GameObject* inner = Element("Inner", blocking, {100, 100});
  auto* ig = inner->AddComponent<CanvasGroup>();
  // Without this flag the outer group's blocksRaycasts = false would apply to InnerImage as well.
  // InsideBlocking has no such group in between and stays left out.
  ig->ignoreParentGroups = true;
  Panel("InnerImage", inner, {50, 50});
  EXPECT_EQ(HitsAt({540, 960}), (std::vector<std::string>{"InnerImage"}));
}

/// Lets hits through only left of `cut` (screen x) and, while it decides, may run a hit test of
/// its own at `probe` (game code may): the outer test must go on with its own lists.
struct NestingFilter : Behaviour, RaycastFilter {
  float cut = 0;
  bool nest = false;
  Vector2 probe;
  // Mutable because the hit test asks the filter through a const method, and the nested results
  // have to be recorded there.
  mutable std::vector<std::vector<std::string>> nested;
  bool IsRaycastLocationValid(Vector2 p) const override {
    if (nest) {
      std::vector<std::string> names;
      // `probe` must lie off this filter's own element. Otherwise the nested test would ask this
      // filter again, which would start another test, without end.
      for (const RaycastResult& r : EventSystem::RaycastAll(probe)) names.push_back(r.gameObject->name);
      nested.push_back(std::move(names));
    }
    return p.x < cut;
  }
};

// Three ways of asking must agree at each point: the returned list, the list the caller keeps, and
// the top hit alone. The tree mixes sorting, filters and groups so that a shortcut in one of them
// would show.
TEST_F(UITest, HitTestsIntoKeptListsFindWhatTheFullListFinds) {
  // Two layers on the main canvas, a nested canvas that sorts on its own, a group that lets hits
  // through, an element with a filter, and a canvas above everything.
  GameObject* layer = Element("Layer", canvasObject, {1080, 1920});
  Panel("Back", layer, {800, 800});
  Panel("Front", layer, {200, 200});
  GameObject* filtered = Panel("Filtered", layer, {400, 100}, {0, -300});
  auto* filter = filtered->AddComponent<NestingFilter>();
  // Filtered spans x from 340 to 740, so a cut at 540 accepts its left half and refuses its right
  // half.
  filter->cut = 540;
  // Filtered covers y from 610 to 710, so a nested test at y = 960 does not touch it.
  filter->probe = {540, 960};
  GameObject* sorted = Element("Sorted", canvasObject, {300, 300}, {300, 300});
  auto* sortedCanvas = sorted->AddComponent<Canvas>();
  // With its own sorting, order 2 puts this canvas over the main one (0) and under the overlay
  // (5).
  sortedCanvas->overrideSorting = true;
  sortedCanvas->sortingOrder = 2;
  Panel("Badge", sorted, {100, 100});
  // Ghost covers y from 1210 to 1410, so it lies under the probes at 1250 and 1260. It must be
  // missing from both results.
  GameObject* passing = Element("Passing", layer, {1080, 200}, {0, 350});
  passing->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Panel("Ghost", passing, {1080, 200});
  GameObject* overlay = GameObject::Create("Overlay");
  overlay->AddComponent<Canvas>()->sortingOrder = 5;
  Panel("Toast", overlay, {50, 50});
  Canvas::UpdateCanvases();

  struct Probe {
    Vector2 point;
    std::vector<std::string> hits;
  };
  const Probe probes[] = {
      {{540, 960}, {"Toast", "Front", "Back"}},
      {{540 + 300, 960 + 300}, {"Badge", "Back"}},  // the nested canvas lies over its parent
      {{540 - 150, 960 - 300}, {"Filtered", "Back"}},
      {{540 + 150, 960 - 300}, {"Back"}},  // the filter refuses its right half
      {{540, 960 + 290}, {"Back"}},        // the group lets hits through
      {{10, 10}, {}},
  };
  // One list serves all probes, so each call has to replace the earlier contents. The last probe
  // hits nothing and must leave it empty.
  std::vector<RaycastResult> kept;
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.point.ToString());
    EXPECT_EQ(HitsAt(p.point), p.hits);
    EventSystem::RaycastAll(p.point, kept);
    std::vector<std::string> names;
    for (const RaycastResult& r : kept) names.push_back(r.gameObject->name);
    EXPECT_EQ(names, p.hits);
    // RaycastTop gives null where nothing is hit, which is compared as an empty name.
    GameObject* top = EventSystem::RaycastTop(p.point);
    EXPECT_EQ(top ? top->name : "", p.hits.empty() ? "" : p.hits.front());
  }

  // A hit test started by a filter while one runs: both see the whole UI.
  filter->nest = true;
  EventSystem::RaycastAll({540 - 150, 960 - 300}, kept);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].gameObject->name, "Filtered");
  EXPECT_EQ(kept[1].gameObject->name, "Back");
  // Exactly one entry: the filter was asked once in the outer test, and the nested test did not
  // come back to it.
  ASSERT_EQ(filter->nested.size(), 1u);
  EXPECT_EQ(filter->nested[0], (std::vector<std::string>{"Toast", "Front", "Back"}));
  // Nesting must be off before allocations are counted, because the filter builds name lists while
  // it is on.
  filter->nest = false;

  // Once the lists have grown, hit tests and pointer frames allocate nothing.
  if (!test_support::CountingHeap()) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  // One round covers the hits at every probe and a full press and release, each in a frame of its
  // own.
  auto round = [&] {
    for (const Probe& p : probes) {
      EventSystem::RaycastAll(p.point, kept);
      EventSystem::RaycastTop(p.point);
    }
    Input::PressMouse({540, 960});
    world.Step();
    Input::ReleaseMouse();
    world.Step();
    (void)EventSystem::IsPointerOverGameObject();
  };
  // This round lets the lists grow to their full size. The counter is read only afterwards, so
  // that growth is not held against the 20 rounds.
  round();
  const long before = test_support::HeapAllocations();
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(test_support::HeapAllocations() - before, 0) << "heap allocations in 20 rounds of hit tests";
}

// A click by path must act like a real pointer at the object's centre: what covers it, what is
// disabled and what the groups above it say all count.
TEST_F(UITest, ClickByPathGoesThroughTheHitTest) {
  GameObject* menu = Element("Menu", canvasObject, {1080, 1920});
  GameObject* play = Panel("Play", menu, {200, 100}, {0, -400});
  clicks.Add(play);
  Panel("Label", play, {150, 50});  // a child graphic: a click on it goes to Play
  GameObject* shop = Panel("Shop", menu, {200, 100}, {300, -400});
  Button* shopButton = clicks.Add(shop);

  EXPECT_TRUE(EventSystem::Click("Canvas/Menu/Play"));
  EXPECT_TRUE(EventSystem::Click("Canvas/Menu/Play/Label"));
  EXPECT_EQ(clicks.log, (std::vector<std::string>{"Play", "Play"}));

  struct Case {
    const char* what;
    // Run just before its click and not when the table is built. The cases share one UI and depend
    // on their order, as later ones undo what earlier ones set.
    std::function<void()> arrange;
    const char* path;
    const char* reasonPart;
  };
  // Captured by reference: it is still null when the table is built and is filled in by the
  // "covered" case for the "inactive" one after it.
  GameObject* blocker = nullptr;
  const Case cases[] = {
      {"no such object", [] {}, "Canvas/Menu/Missing", "no active object"},
      {"not interactable", [&] { shopButton->interactable = false; }, "Canvas/Menu/Shop", "'Canvas/Menu/Shop' is not interactable"},
      {"group not interactable",
       [&] {
         shopButton->interactable = true;
         menu->AddComponent<CanvasGroup>()->interactable = false;
       },
       "Canvas/Menu/Shop", "canvas group above it is not interactable"},
      {"covered by a blocker",
       [&] {
         menu->GetComponent<CanvasGroup>()->interactable = true;
         blocker = Panel("Blocker", canvasObject, {1080, 1920});
       },
       "Canvas/Menu/Play", "covered at (540, 560) by 'Canvas/Blocker'"},
      {"inactive", [&] { blocker->SetActive(false); shop->SetActive(false); }, "Canvas/Menu/Shop", "no active object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    ClickResult r = EventSystem::Click(c.path);
    EXPECT_FALSE(r.clicked);
    EXPECT_NE(r.reason.find(c.reasonPart), std::string::npos) << r.reason;
  }
  EXPECT_EQ(clicks.log.size(), 2u);  // none of the refused clicks reached a listener
  // With the blocker gone, Play takes clicks again; a disabled button does not.
  EXPECT_TRUE(EventSystem::Click("Canvas/Menu/Play"));
  // A disabled button no longer counts as a click target at all, so the reason differs from the
  // one for a button that is merely not interactable.
  play->GetComponent<Button>()->SetEnabled(false);
  ClickResult r = EventSystem::Click("Canvas/Menu/Play");
  EXPECT_FALSE(r);
  EXPECT_NE(r.reason.find("nothing at 'Canvas/Menu/Play' takes clicks"), std::string::npos) << r.reason;
  // Two clicks from the start and one after the blocker went away; the click on the disabled
  // button adds none.
  EXPECT_EQ(clicks.log.size(), 3u);
}

TEST_F(UITest, PointerClicksFromScriptedInput) {
  GameObject* play = Panel("Play", canvasObject, {200, 100});
  clicks.Add(play);
  // A tap needs two frames, one for the press and one for the release, and the click comes only
  // with the second.
  Input::Tap({540, 960});
  world.Step();  // down
  EXPECT_TRUE(clicks.log.empty());
  world.Step();  // up over the same button: click
  EXPECT_EQ(clicks.log, (std::vector<std::string>{"Play"}));

  // Pressed on the button, released elsewhere: no click.
  Input::PressMouse({540, 960});
  world.Step();
  Input::MoveMouse({100, 100});
  Input::ReleaseMouse();
  world.Step();
  // The extra frame makes sure that a click arriving one frame late would be counted too.
  world.Step();
  EXPECT_EQ(clicks.log.size(), 1u);
  // The pointer now rests at (100, 100), outside Play, which covers x from 440 to 640.
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject() == false);
}

// Records the order of the drag callbacks along with each delta, so a missing, repeated or
// misplaced call shows up in the log.
struct DragProbe : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
  std::vector<std::string> log;
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData& e) override { log.push_back("drag " + e.delta.ToString()); }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

// Item has a button but no drag handler, so the drag goes up to Area. The touch ends at (580,
// 970), still on Item, so it is the drag that cancels the click and not the place of release.
TEST_F(UITest, DragsStartPastTheThresholdAndCancelTheClick) {
  GameObject* area = Panel("Area", canvasObject, {600, 600});
  auto* probe = area->AddComponent<DragProbe>();
  GameObject* item = Panel("Item", area, {100, 100});
  clicks.Add(item);
  Input::BeginTouch(0, {540, 960});
  world.Step();
  Input::MoveTouch(0, {545, 960});  // below the threshold
  world.Step();
  Input::MoveTouch(0, {560, 960});
  world.Step();
  Input::MoveTouch(0, {580, 970});
  world.Step();
  Input::EndTouch(0);
  world.Step();
  // The first delta counts from the previous position and not from the press: 560 - 545 = 15.
  // Begin and the first drag come in the same frame.
  EXPECT_EQ(probe->log, (std::vector<std::string>{"begin", "drag (15.00, 0.00)", "drag (20.00, 10.00)", "end"}));
  EXPECT_TRUE(clicks.log.empty());
}

// The content is 1200 high in a view of 400, which leaves 800 to scroll. Position 1 is the top (y
// = 0) and 0 the bottom (y = 800).
TEST_F(UITest, ScrollViewMovesItsContentAndReportsIt) {
  GameObject* view = Panel("Scroll", canvasObject, {400, 400});
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = Element("Content", view, {400, 1200});
  auto* cr = dynamic_cast<RectTransform*>(content->transform());
  cr->SetAnchors({0.5f, 1}, {0.5f, 1});
  cr->SetPivot({0.5f, 1});
  cr->SetAnchoredPosition({0, 0});  // top of the content at the top of the view
  scroll->content = cr;
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  std::vector<Vector2> changes;
  Subscription s = scroll->onValueChanged.Subscribe([&](Vector2 v) { changes.push_back(v); });
  world.Step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  scroll->SetVerticalNormalizedPosition(0);  // bottom
  EXPECT_EQ(cr->anchoredPosition(), Vector2(0, 800));
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_EQ(cr->anchoredPosition(), Vector2(0, 400));
  world.Step();
  // Neither the first frame nor the jump to the bottom left an event of its own. Listeners hear
  // only where the content stood when the frame ran, here 0.5.
  ASSERT_EQ(changes.size(), 1u);  // once per frame in which the content moved
  EXPECT_FLOAT_EQ(changes[0].y, 0.5f);

  // Dragging up by 100 moves the content up; dragging far down stops at the top.
  Input::PressMouse({540, 960});
  world.Step();
  Input::MoveMouse({540, 1080});
  world.Step();
  // The pointer went from 960 to 1080, so the content moves from 400 to 400 + 120 = 520.
  EXPECT_EQ(cr->anchoredPosition(), Vector2(0, 520));
  Input::MoveMouse({540, 100});
  world.Step();
  // The pointer is now 860 below the press, which would give 400 - 860 = -460; Clamped movement
  // holds it at 0.
  EXPECT_EQ(cr->anchoredPosition(), Vector2(0, 0));
  Input::ReleaseMouse();
  world.Step();

  // A disabled scroll view does not move.
  scroll->SetEnabled(false);
  Input::PressMouse({540, 960});
  world.Step();
  // Upwards is the direction in which the content has room, so staying at 0 is due to the disabled
  // view and not to the clamp.
  Input::MoveMouse({540, 1200});
  world.Step();
  EXPECT_EQ(cr->anchoredPosition(), Vector2(0, 0));
}

TEST_F(UITest, TogglesAndGroups) {
  GameObject* row = Element("Row", canvasObject, {600, 100});
  auto* group = row->AddComponent<ToggleGroup>();
  std::vector<std::string> log;
  std::vector<Subscription> subs;
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    GameObject* t = Panel(("T" + std::to_string(i)).c_str(), row, {100, 100}, {static_cast<float>(i * 200 - 200), 0});
    auto* toggle = t->AddComponent<Toggle>();
    // The starting state is set silently and before the toggle joins the group, so the log is
    // still empty at the first click.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    std::string name = t->name;
    // The name belongs to one pass of the loop and is copied; the log outlives the loop and is
    // captured by reference.
    subs.push_back(toggle->onValueChanged.Subscribe([&log, name](bool on) { log.push_back(name + (on ? " on" : " off")); }));
    toggles.push_back(toggle);
  }
  EXPECT_TRUE(EventSystem::Click("Canvas/Row/T2"));
  // The group switches the old toggle off before the new one reports on, so listeners hear "off"
  // first.
  EXPECT_EQ(log, (std::vector<std::string>{"T0 off", "T2 on"}));
  log.clear();
  EXPECT_TRUE(EventSystem::Click("Canvas/Row/T2"));  // the last one on stays on, quietly
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_TRUE(log.empty());
  group->allowSwitchOff = true;
  EventSystem::Click("Canvas/Row/T2");
  EXPECT_EQ(log, (std::vector<std::string>{"T2 off"}));
  toggles[1]->SetIsOnWithoutNotify(true);
  // Still just "T2 off": the silent call changes T1 without telling its listener, yet the group
  // counts T1 as active.
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
}

// Each line gives the bottom-left corner and size in screen pixels, indented two spaces per level.
// Menu, 400x200 around (540, 960), starts at (340, 860). The searched texts end in a line break,
// so extra output at the end of a line fails too.
TEST_F(UITest, DumpShowsTheTree) {
  GameObject* menu = Element("Menu", canvasObject, {400, 200});
  menu->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* play = Panel("Play", menu, {200, 100});
  play->GetComponent<Image>()->sprite = Sprite("ui/play");
  clicks.Add(play);
  auto* label = Element("Label", play, {100, 40})->AddComponent<Text>();
  label->text = "Play";
  // An inactive object gets a line with its name and state only, without a rectangle or
  // components.
  Element("Hidden", menu, {10, 10})->SetActive(false);
  std::string dump = UIDump::Tree(canvasObject);
  EXPECT_NE(dump.find("Canvas (0,0 1080x1920) [Canvas order=0]\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("  Menu (340,860 400x200) [CanvasGroup alpha=0.5 interactable blocksRaycasts]\n"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("    Play (440,910 200x100) [Image sprite=\"ui/play\" color=(1,1,1,1)] [Button]\n"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("      Label (490,940 100x40) [Text text=\"Play\" color=(1,1,1,1)]\n"), std::string::npos)
      << dump;
  EXPECT_NE(dump.find("    Hidden (inactive)\n"), std::string::npos) << dump;
}

}  // namespace
