// Parent changes: transforms (and rect transforms below all) hear them at once, before the enable
// callbacks the move causes; active behaviours of a moved tree hear SetParent moves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

using namespace engine;

namespace {

std::vector<std::string> trace;

std::string XY(Vector3 v) { return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)); }

class ParentProbe : public Behaviour {
 public:
  std::function<void()> onParentChanged;
  void OnEnable() override { trace.push_back(gameObject()->name + ".OnEnable at " + XY(transform()->localPosition)); }
  void OnTransformParentChanged() override {
    trace.push_back(gameObject()->name + ".ParentChanged");
    if (onParentChanged) onParentChanged();
  }
};

class CountingTransform : public Transform {
 public:
  int heard = 0;
  void OnTransformParentChanged() override { ++heard; }
};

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

Vector2 LocalXY(const Transform* t) { return Vector2(t->localPosition.x, t->localPosition.y); }

struct ParentChangeTest : ::testing::Test {
  TestWorld world;
  RectTransform* wide = nullptr;    // 400 x 200, centred on the screen
  RectTransform* narrow = nullptr;  // 200 x 100, centred on the same point
  void SetUp() override {
    trace.clear();
    Debug::ClearCapture();
    Screen::SetResolution(1080, 1920);
    GameObject* c = GameObject::Create("Canvas");
    c->AddComponent<Canvas>();
    Canvas::UpdateCanvases();
    wide = MakeRect("Wide", c->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {0, 0});
    narrow = MakeRect("Narrow", c->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0});
  }
};

TEST_F(ParentChangeTest, ARectReparentedKeepingLocalValuesReadsItsNewPlaceAtOnce) {
  RectTransform* corner = MakeRect("corner", wide, {1, 1}, {1, 1}, {1, 1}, {20, 20}, {-5, -5});
  ASSERT_EQ(LocalXY(corner), Vector2(195, 95));
  corner->SetParent(narrow, false);
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-5, -5));
  EXPECT_EQ(LocalXY(corner), Vector2(95, 45));  // top-right corner of the narrow panel
  EXPECT_FLOAT_EQ(corner->position().x, 540 + 95);

  // A stretched element changes size with its new parent: what hangs below it is re-placed too.
  RectTransform* fill = MakeRect("fill", wide, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* badge = MakeRect("badge", fill, {1, 1}, {1, 1}, {1, 1}, {10, 10}, {0, 0});
  GameObject* plain = GameObject::Create("plain", fill);  // a plain transform in between
  RectTransform* deep = MakeRect("deep", plain->transform(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {1, 1});
  ASSERT_EQ(LocalXY(badge), Vector2(200, 100));
  fill->SetParent(narrow, false);
  EXPECT_EQ(LocalXY(badge), Vector2(100, 50));
  EXPECT_EQ(LocalXY(deep), Vector2(1, 1));  // measures against the screen under a plain transform

  // A move by other code (a tween) not taken over yet was made in the old parent: it is kept
  // as part of the anchored position.
  corner->localPosition.x += 10;
  corner->SetParent(wide, false);
  EXPECT_EQ(corner->anchoredPosition(), Vector2(5, -5));
  EXPECT_EQ(LocalXY(corner), Vector2(205, 95));
}

TEST_F(ParentChangeTest, ARectReparentedKeepingItsWorldPoseStaysPutEvenUnderACoincidentParent) {
  // The two panels share their centre, so the local values that keep the world pose are the same
  // numbers as before the move; the anchors must not move it anyway.
  RectTransform* corner = MakeRect("corner", narrow, {1, 1}, {1, 1}, {1, 1}, {20, 20}, {-5, -5});
  ASSERT_EQ(LocalXY(corner), Vector2(95, 45));
  corner->SetParent(wide, true);
  EXPECT_EQ(LocalXY(corner), Vector2(95, 45));
  EXPECT_EQ(corner->anchoredPosition(), Vector2(95 - 200, 45 - 100));
  corner->SyncChain();  // what the per-frame UI pass does: nothing moves
  EXPECT_EQ(LocalXY(corner), Vector2(95, 45));
  world.Step();
  EXPECT_FLOAT_EQ(corner->position().x, 540 + 95);
}

TEST_F(ParentChangeTest, CopiesPlacedByInstantiateReadTheirPlaceAtOnceAndInTheirEnableCallbacks) {
  auto tpl = GameObject::CreateTemplate("Chip");
  auto* tr = tpl->AddComponent<RectTransform>();
  tr->SetAnchors({0, 0}, {0, 0});
  tr->SetPivot({0, 0});
  tr->SetSizeDelta({30, 30});
  tr->SetAnchoredPosition({10, 10});  // at the template root: (10, 10) on the screen
  tpl->AddComponent<ParentProbe>();

  struct Case {
    const char* what;
    RectTransform* parent;
    bool worldPositionStays;
    Vector2 local;
  };
  const Case cases[] = {
      {"under the narrow panel", narrow, false, {-100 + 10, -50 + 10}},
      {"under the wide panel", wide, false, {-200 + 10, -100 + 10}},
      {"under the wide panel, keeping the template's world place", wide, true, {10 - 540, 10 - 960}},
      {"at the root", nullptr, false, {10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.clear();
    GameObject* copy = Instantiate(tpl.get(), c.parent, c.worldPositionStays);
    EXPECT_EQ(LocalXY(copy->transform()), c.local);
    EXPECT_EQ(trace, (std::vector<std::string>{"Chip.OnEnable at " + XY(Vector3(c.local.x, c.local.y, 0))}));
  }

  // A copy of a placed element, into a parent of another size.
  RectTransform* corner = MakeRect("corner", wide, {1, 1}, {1, 1}, {1, 1}, {20, 20}, {-5, -5});
  auto* copy = Instantiate(corner, narrow);
  EXPECT_EQ(LocalXY(copy), Vector2(95, 45));
}

TEST_F(ParentChangeTest, EveryTransformOfAMovedTreeHearsEachParentChangeOnce) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* mover = GameObject::Create("mover");
  auto* top = mover->AddComponent<CountingTransform>();
  auto* below = GameObject::Create("child", top)->AddComponent<CountingTransform>();
  top->SetParent(a->transform());
  EXPECT_EQ(top->heard, 1);
  EXPECT_EQ(below->heard, 1);
  top->SetParent(a->transform());  // the same parent: no change
  top->SetParent(b->transform(), true);
  top->SetParent(nullptr, false);
  EXPECT_EQ(top->heard, 3);
  EXPECT_EQ(below->heard, 3);
  // A scene move keeps the parent (none): nothing to hear.
  DontDestroyOnLoad(mover);
  EXPECT_EQ(top->heard, 3);

  auto tpl = GameObject::CreateTemplate("tpl");
  tpl->AddComponent<CountingTransform>();
  GameObject* copy = Instantiate(tpl.get(), a->transform());
  EXPECT_EQ(dynamic_cast<CountingTransform*>(copy->transform())->heard, 1);
}

TEST_F(ParentChangeTest, ActiveBehavioursOfAMovedTreeHearSetParentAfterItsEnableCallbacks) {
  GameObject* sleeping = GameObject::Create("sleeping");
  sleeping->SetActive(false);
  GameObject* awake = GameObject::Create("awake");
  GameObject* mover = GameObject::Create("Mover");
  mover->AddComponent<ParentProbe>();
  GameObject* child = GameObject::Create("Child", mover->transform());
  child->AddComponent<ParentProbe>();
  child->AddComponent<ParentProbe>()->SetEnabled(false);  // disabled: hears nothing
  GameObject* off = GameObject::Create("Off", mover->transform());
  off->AddComponent<ParentProbe>();
  off->SetActive(false);  // inactive: hears nothing
  trace.clear();

  mover->transform()->SetParent(awake->transform());
  EXPECT_EQ(trace, (std::vector<std::string>{"Mover.ParentChanged", "Child.ParentChanged"}));

  trace.clear();
  mover->transform()->SetParent(sleeping->transform());  // moved while inactive there
  EXPECT_TRUE(trace.empty());
  mover->transform()->SetParent(nullptr);  // woken by the move: enabled first, then told
  EXPECT_EQ(trace, (std::vector<std::string>{"Mover.OnEnable at 0,0", "Child.OnEnable at 0,0", "Mover.ParentChanged",
                                             "Child.ParentChanged"}));

  // Made or copied straight into place is not a move.
  trace.clear();
  GameObject* made = GameObject::Create("Made", awake->transform());
  made->AddComponent<ParentProbe>();
  Instantiate(mover, awake->transform());
  for (const std::string& line : trace) EXPECT_EQ(line.find("ParentChanged"), std::string::npos) << line;
}

TEST_F(ParentChangeTest, AListenerMayThrowOrTearDownOthersOfTheMovedTree) {
  GameObject* mover = GameObject::Create("Mover");
  auto* first = mover->AddComponent<ParentProbe>();
  GameObject* child = GameObject::Create("Child", mover->transform());
  child->AddComponent<ParentProbe>();
  GameObject* last = GameObject::Create("Last", mover->transform());
  last->AddComponent<ParentProbe>();
  GameObject* target = GameObject::Create("target");

  first->onParentChanged = [] { throw std::runtime_error("listener failed"); };
  mover->transform()->SetParent(target->transform());
  EXPECT_TRUE(Debug::Contains(LogType::Error, "listener failed"));
  EXPECT_EQ(trace.back(), "Last.ParentChanged");  // the others still hear it

  trace.clear();
  Ref<GameObject> childRef(child);
  first->onParentChanged = [child] { DestroyImmediate(child); };
  mover->transform()->SetParent(nullptr);
  EXPECT_EQ(trace, (std::vector<std::string>{"Mover.ParentChanged", "Last.ParentChanged"}));
  EXPECT_FALSE(childRef);
  world.Step();
}

}  // namespace
