// Lists that the engine grows where objects are made (or once, up front), so that later frames of
// play allocate nothing: what is known of a component type's casts (a new type is known from the
// moment a component of it is made), the queue of destructions, the input's touches, the room for
// a behaviour's routines. Each test also checks that the answers stay right. Heap allocations are
// counted in the sanitizer build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "tests/support/HeapCount.h"

using namespace engine;

namespace {

/// Interfaces that no other test asks about: each one is a cast target first asked about here.
template <int N>
class IProbe {
 public:
  virtual ~IProbe() = default;
  virtual int Which() const { return N; }
};

/// A component type made early, before the probes are first asked about; it is a probe 3 and a
/// probe 40 (not the first base: the cast must land on the right address).
class EarlyKind : public Behaviour, public IProbe<3>, public IProbe<40> {
 public:
  int Which() const override { return 1000; }
};

template <int... N>
int ProbesFound(Component* c, std::integer_sequence<int, N...>) {
  return (0 + ... + (detail::ComponentAs<IProbe<N>>(c) != nullptr ? 1 : 0));
}

TEST(RoomMadeAhead, CastsToTypesFirstAskedAboutLaterStayRightAndAllocateLittle) {
  TestWorld world;
  auto* c = GameObject::Create("Early")->AddComponent<EarlyKind>();
  ASSERT_NE(c->GetComponent<Behaviour>(), nullptr);
  (void)c->GetComponent<EarlyKind>();  // the kind was made with the component
  const bool counting = test_support::CountingHeap();
  const long before = test_support::HeapAllocations();
  // Types first asked about after the kind was made find room in it, up to a margin.
  EXPECT_EQ(ProbesFound(c, std::make_integer_sequence<int, 20>{}), 1);  // only probe 3
  const long allocated = test_support::HeapAllocations() - before;
  auto* three = c->GetComponent<IProbe<3>>();
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->Which(), 1000);
  // Far past the margin, the kind grows and the answers are still right.
  EXPECT_EQ(ProbesFound(c, std::make_integer_sequence<int, 60>{}), 2);  // probes 3 and 40
  auto* forty = c->GetComponent<IProbe<40>>();
  ASSERT_NE(forty, nullptr);
  EXPECT_EQ(forty->Which(), 1000);
  EXPECT_EQ(c->GetComponent<IProbe<41>>(), nullptr);
  // A second component of the kind shares what was learnt.
  auto* other = GameObject::Create("Other")->AddComponent<EarlyKind>();
  EXPECT_EQ(other->GetComponent<IProbe<40>>(), static_cast<IProbe<40>*>(other));
  if (!counting) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  EXPECT_EQ(allocated, 0) << "casts of a kind made before their types were first asked about";
}

/// A component type that no other test makes.
class MadeInAFrameBefore : public Behaviour, public IProbe<7> {};

TEST(RoomMadeAhead, ATypeMadeForTheFirstTimeIsKnownBeforeItsFirstCast) {
  TestWorld world;
  // The object is made in one frame; a pass of a later frame asks the new type about a cast
  // target known since (as the layout pass asks every new component whether it lays out).
  (void)detail::ComponentAs<IProbe<8>>(GameObject::Create("Known")->AddComponent<EarlyKind>());
  GameObject::Create("Warm")->AddComponent<EarlyKind>();
  world.Step();
  world.Step();  // the frame's own lists have their room
  // Made inactive, as a template's part or a screen's hidden content: nothing registers it yet.
  GameObject* made = GameObject::Create("New");
  made->SetActive(false);
  auto* c = made->AddComponent<MadeInAFrameBefore>();
  const bool counting = test_support::CountingHeap();
  const long before = test_support::HeapAllocations();
  world.Step();
  EXPECT_EQ(detail::ComponentAs<IProbe<8>>(c), nullptr);
  EXPECT_EQ(detail::ComponentAs<IProbe<7>>(c), static_cast<IProbe<7>*>(c));
  const long allocated = test_support::HeapAllocations() - before;
  if (!counting) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  EXPECT_EQ(allocated, 0) << "the new type's first casts";
}

/// Destroys a given object when it is destroyed itself (a destruction queued by a callback of
/// the flush).
class DestroysAnother : public Behaviour {
 public:
  GameObject* other = nullptr;
  std::vector<std::string>* seen = nullptr;
  void OnDestroy() override {
    if (seen) seen->push_back(gameObject()->name);
    if (other) Destroy(other);
  }
};

TEST(RoomMadeAhead, DestructionsQueuedInFramesAllocateNothingAndChainsStillRun) {
  TestWorld world;
  std::vector<std::string> seen;
  seen.reserve(64);
  auto make = [&](const std::string& name) {
    auto* b = GameObject::Create(name)->AddComponent<DestroysAnother>();
    b->seen = &seen;
    return b;
  };
  // Each frame destroys one object whose OnDestroy destroys another: the second is destroyed in
  // the same frame's flush.
  std::vector<DestroysAnother*> firsts;
  for (int i = 0; i < 12; ++i) {
    auto* first = make("first" + std::to_string(i));
    first->other = make("second" + std::to_string(i))->gameObject();
    firsts.push_back(first);
  }
  world.Step();
  const bool counting = test_support::CountingHeap();
  long allocated = 0;
  for (int i = 0; i < 12; ++i) {
    const long before = test_support::HeapAllocations();
    Destroy(firsts[static_cast<size_t>(i)]->gameObject());
    world.Step();
    if (i >= 2) allocated += test_support::HeapAllocations() - before;  // the first ones warm the lists
    ASSERT_EQ(seen.size(), static_cast<size_t>(2 * (i + 1)));
    EXPECT_EQ(seen[seen.size() - 2], "first" + std::to_string(i));
    EXPECT_EQ(seen.back(), "second" + std::to_string(i));
  }
  if (!counting) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  EXPECT_EQ(allocated, 0) << "frames that destroy objects, once the first ones have run";
}

TEST(RoomMadeAhead, TheFirstTouchesOfASessionAllocateNothing) {
  // The input's own reading of the frame (what the UI then does with a press is its own).
  TestWorld world;
  Input::Reset();
  const bool counting = test_support::CountingHeap();
  const long before = test_support::HeapAllocations();
  Input::BeginTouch(0, Vector2(10, 20));
  Input::BeginTouch(1, Vector2(30, 40));
  Input::ReadFrame();
  const int touches = Input::touchCount();
  Input::MoveTouch(0, Vector2(15, 20));
  Input::ReadFrame();
  const Touch moved = Input::GetTouch(0);
  Input::EndTouch(0);
  Input::EndTouch(1);
  Input::ReadFrame();
  Input::ReadFrame();
  const long allocated = test_support::HeapAllocations() - before;
  EXPECT_EQ(touches, 2);
  EXPECT_EQ(moved.phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(moved.deltaPosition.x, 5);
  EXPECT_EQ(Input::touchCount(), 0);
  if (!counting) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  EXPECT_EQ(allocated, 0) << "the first touches after a reset";
}

/// A behaviour made in play that starts a routine in its first frame, as effects do.
class StartsInStart : public Behaviour {
 public:
  int steps = 0;
  Routine made;
  void OnEnable() override {
    if (startCalled() || made.valid()) return;
    made = Count();
    Routines::Prepare(this, 1);
  }
  void Start() override { StartRoutine(std::move(made), this); }
  Routine Count() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
};

TEST(RoomMadeAhead, RoutinesPreparedWhereTheirHostIsMadeStartWithoutAllocating) {
  TestWorld world;
  const bool counting = test_support::CountingHeap();
  long allocated = 0;
  std::vector<StartsInStart*> hosts;
  for (int i = 0; i < 6; ++i) {
    // The making frame allocates; the next one, in which Start starts the routine, does not.
    auto* host = GameObject::Create("Host" + std::to_string(i))->AddComponent<StartsInStart>();
    hosts.push_back(host);
    const long before = test_support::HeapAllocations();
    world.Step();
    if (i >= 1) allocated += test_support::HeapAllocations() - before;  // the first warms the start list
    EXPECT_EQ(host->steps, 1);
  }
  world.Step();
  for (StartsInStart* h : hosts) EXPECT_GE(h->steps, 2);
  // The routines still end with their hosts.
  const size_t running = Routines::Count();
  hosts.front()->SetEnabled(false);
  EXPECT_EQ(Routines::Count(), running - 1);
  if (!counting) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  EXPECT_EQ(allocated, 0) << "first frames of hosts whose routines were prepared";
}

}  // namespace

// A line longer than a short string's own room, written with nothing capturing, printing or
// listening, takes nothing from the heap once a line as long was written; a listener that logs
// while a line is being delivered gets a line of its own, and every listener and the capture see
// the right texts.
TEST(RoomMadeAhead, LogLinesReuseTheirRoomAndNestedLinesKeepTheirText) {
  const std::string line = "A line well past the length a short string holds in place: " + std::string(40, 'x');
  Debug::SetConsoleEnabled(false);
  Debug::SetCaptureEnabled(false);
  Debug::Log(line);
  const long before = test_support::HeapAllocations();
  for (int i = 0; i < 10; ++i) Debug::Log(line);
  if (test_support::CountingHeap()) EXPECT_EQ(test_support::HeapAllocations() - before, 0);

  Debug::SetCaptureEnabled(true);
  Debug::ClearCapture();
  std::vector<std::string> heard;
  const int first = Debug::AddListener([&](const LogEntry& e) {
    heard.push_back("first:" + e.text);
    if (e.text == line) Debug::LogWarning("nested " + std::string(30, 'y'));
    heard.push_back("first again:" + e.text);
  });
  const int second = Debug::AddListener([&](const LogEntry& e) { heard.push_back("second:" + e.text); });
  Debug::Log(line);
  Debug::RemoveListener(first);
  Debug::RemoveListener(second);
  const std::string nested = "nested " + std::string(30, 'y');
  EXPECT_EQ(heard, (std::vector<std::string>{"first:" + line, "first again:" + line, "second:" + line}));
  ASSERT_EQ(Debug::Lines().size(), 2u);
  EXPECT_EQ(Debug::Lines()[0].text, nested);  // the nested line is captured as it is written
  EXPECT_EQ(Debug::Lines()[0].type, LogType::Warning);
  EXPECT_EQ(Debug::Lines()[1].text, line);
  EXPECT_EQ(Debug::Lines()[1].type, LogType::Log);
  Debug::ClearCapture();
  Debug::SetConsoleEnabled(true);
}
