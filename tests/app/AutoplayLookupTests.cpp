// The bot's screen lookups: a screen that opens is noticed within the retry frames, lookups of
// one name agree, a hidden screen's stand-in is found, a world object watched as a UI object is
// still found (with a warning), and a copy starts from scratch.
#include <gtest/gtest.h>

#include "app/AutoplayLookup.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"

using namespace engine;
using app::AutoplayLookup;

namespace {

GameObject* Ui(const char* name, Transform* parent = nullptr) {
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<RectTransform>();
  return g;
}

/// Steps frames until the lookup finds something; the number of frames it took (-1: never).
int FramesUntilFound(AutoplayLookup& lookup, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (lookup.Get() != nullptr) return i;
    World::Step(1.0 / 60.0);
  }
  return -1;
}

TEST(AutoplayLookup, AScreenThatOpensIsNoticedWithinTheRetryFramesByEveryLookupOfItsName) {
  TestWorld world;
  AutoplayLookup first("Offer", 10, 60, AutoplayLookup::Kind::Ui);
  AutoplayLookup second("Offer", 10, 60, AutoplayLookup::Kind::Ui);
  AutoplayLookup anyKind("Offer");
  GameObject* canvas = Ui("Canvas");
  GameObject* offer = Ui("Offer", canvas->transform());
  offer->SetActive(false);
  for (int i = 0; i < 30; ++i) {  // nothing to find while it is hidden
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(anyKind.Get(), nullptr);
    World::Step(1.0 / 60.0);
  }
  offer->SetActive(true);
  const int took = FramesUntilFound(first, 30);
  EXPECT_GE(took, 0);
  EXPECT_LE(took, 10);
  EXPECT_EQ(second.Get(), offer);
  EXPECT_LE(FramesUntilFound(anyKind, 30), 10);
  EXPECT_EQ(anyKind.Get(), offer);

  // Hidden, and another screen of that name shown in its place: found within the held retry.
  offer->SetActive(false);
  GameObject* replacement = Ui("Offer", canvas->transform());
  const int again = FramesUntilFound(first, 120);
  EXPECT_GE(again, 0);
  EXPECT_LE(again, 60);
  EXPECT_EQ(first.Get(), replacement);
}

TEST(AutoplayLookup, AWorldObjectWatchedAsUiIsStillFoundAndACopyStartsFromScratch) {
  TestWorld world;
  Debug::SetCaptureEnabled(true);
  Debug::ClearCapture();
  AutoplayLookup lookup("Target", 10, 60, AutoplayLookup::Kind::Ui);
  GameObject* target = GameObject::Create("Target");
  EXPECT_LE(FramesUntilFound(lookup, 30), 10);
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "'Target' is not a UI object"));
  // Shown and hidden again without any UI change: world objects are found by walks from now on.
  target->SetActive(false);
  for (int i = 0; i < 5; ++i) World::Step(1.0 / 60.0);
  EXPECT_EQ(lookup.Get(), nullptr);
  GameObject* second = GameObject::Create("Target");
  EXPECT_LE(FramesUntilFound(lookup, 120), 60);
  EXPECT_EQ(lookup.Get(), second);

  AutoplayLookup copy = lookup;
  EXPECT_EQ(copy.Get(), second);  // a fresh lookup searches on its first call
  AutoplayLookup other("Elsewhere");
  other = lookup;
  EXPECT_EQ(other.Get(), second);
  Debug::SetCaptureEnabled(false);
}

}  // namespace
