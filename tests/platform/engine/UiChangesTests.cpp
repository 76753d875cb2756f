// The UI change count: it moves for every change that can change which UI object a lookup by
// name finds (shown, hidden, destroyed, moved, reordered, made a UI object), and never for
// world objects, so a watcher of screens can skip its walk while it stands.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Makes an object a UI object by giving it a RectTransform; with no parent it becomes a root. The
// holder case below takes the same two steps apart, so that only the second is measured.
GameObject* Ui(const char* name, Transform* parent = nullptr) {
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<RectTransform>();
  return g;
}

// The cases share one hierarchy and run in table order, each starting from what the last one left.
// "Shown again while shown" needs the case before it, and the destroyed objects must come after
// every case that uses them.
TEST(UiChanges, MovesForUiObjectsAndNeverForWorldObjects) {
  TestWorld world;
  GameObject* canvas = Ui("Canvas");
  GameObject* screen = Ui("Screen", canvas->transform());
  // Created after Screen, so it is the second child and SetAsFirstSibling really moves it, from
  // index 1 to 0.
  GameObject* other = Ui("Other", canvas->transform());
  GameObject* stage = GameObject::Create("Stage");
  GameObject* unit = GameObject::Create("Unit", stage->transform());
  // Starts without a RectTransform, so adding one is a real change from plain object to UI object.
  GameObject* holder = GameObject::Create("Holder");
  struct Case {
    const char* what;
    std::function<void()> change;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"a UI object hidden", [&] { screen->SetActive(false); }, true},
      {"a UI object shown", [&] { screen->SetActive(true); }, true},
      {"a UI object shown again while shown", [&] { screen->SetActive(true); }, false},
      {"a UI parent hidden", [&] { canvas->SetActive(false); }, true},
      {"a UI parent shown", [&] { canvas->SetActive(true); }, true},
      {"a UI object reordered", [&] { other->transform()->SetAsFirstSibling(); }, true},
      {"a UI object moved to another parent", [&] { other->transform()->SetParent(screen->transform()); }, true},
      {"a UI object created", [&] { Ui("New", canvas->transform()); }, true},
      {"an object made a UI object", [&] { holder->AddComponent<RectTransform>(); }, true},
      {"a UI object destroyed", [&] { DestroyImmediate(other); }, true},
      {"a world object hidden", [&] { unit->SetActive(false); }, false},
      {"a world object shown", [&] { unit->SetActive(true); }, false},
      {"a world object created", [&] { GameObject::Create("Bullet", stage->transform()); }, false},
      {"a world object moved", [&] { unit->transform()->SetParent(nullptr); }, false},
      {"a world object moved into the stage again", [&] { unit->transform()->SetParent(stage->transform()); }, false},
      {"a world object destroyed", [&] { DestroyImmediate(unit); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Read afresh for each case, so moves counted for earlier cases do not leak in.
    const auto before = GameObject::UiChanges();
    c.change();
    // Only whether the count differs is checked, so a change may move it by more than one.
    EXPECT_EQ(GameObject::UiChanges() != before, c.moves);
  }
}

}  // namespace
