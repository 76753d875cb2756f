// The aim line and the range disc, the behaviours that show and hide them, and the feedback that
// follows a weapon's attacks.
#include <gtest/gtest.h>

#include "combat/actors/behaviors/HideAttackVisualizerBehavior.h"
#include "combat/actors/behaviors/ShowAttackRangeBehavior.h"
#include "combat/actors/behaviors/ShowAttackVisualizerBehavior.h"
#include "combat/feedback/OnWeaponProviderAttackShake.h"
#include "combat/visualizers/AimLineVisualizer.h"
#include "combat/visualizers/AttackRangeVisualizer.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/combat/actors/ActorFixture.h"

namespace actors_test {
namespace {

using namespace Core::Characters::Behaviors;

class VisualizerTest : public ActorFixture {};

// Each case builds an owner with an aim line under it, lets the line grow, measures it between its
// two points, then hides it and looks at how the maximum range behaves on the way. The 50 of the
// open case is the visualizer's own maxRange, as the checks after Hide show. The start point is
// expected 0.02 above the owner's height.
TEST_F(VisualizerTest, TheAimLineGrowsStopsAtWhatItHitsAndCollapsesFacingUp) {
  struct Case {
    const char* name;
    bool wall;
    engine::Vector3 facing;
    float length;
  } cases[] = {
      {"nothing in the way", false, {0, 0, 1}, 50},
      {"a wall whose origin is 3 beyond its surface", true, {0, 0, 1}, 13},
      {"facing straight up", false, {0, 1, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* owner = GameObject::Create("Owner");
    owner->transform()->SetForward(c.facing);
    GameObject* wall = nullptr;
    if (c.wall) {
      wall = GameObject::Create("Wall");
      // The box is 6 deep around z = 13, so the ray meets it at 13 - 3 = 10, yet the expected
      // length is 13: the line ends at the distance of the hit object's origin, not of its
      // surface.
      wall->transform()->SetPosition({0, 0, 13});
      auto* box = wall->AddComponent<engine::BoxCollider>();
      box->size = {4, 4, 6};  // its near face at z = 10
    }
    GameObject* g = GameObject::Create("Aim", owner->transform());
    auto* line = g->AddComponent<engine::LineRenderer>();
    auto* aim = g->AddComponent<AimLineVisualizer>();
    aim->lineRenderer = line;
    aim->raycastLayerMask = engine::LayerMask::Everything();
    bool shown = false;
    aim->Show([&] { shown = true; });
    world.RunSeconds(0.75);
    EXPECT_TRUE(shown);
    engine::Vector3 a = line->GetPosition(0), b = line->GetPosition(1);
    EXPECT_NEAR(engine::Vector3::Distance(a, b), c.length, 0.01f);
    EXPECT_NEAR(a.y, 0.02f, 1e-5f);
    // Hide shrinks it to nothing, then the maximum comes back for the next show.
    bool hidden = false;
    aim->Hide([&] { hidden = true; });
    // Hiding works by shrinking maxRange itself. A quarter of a second in it must still be below
    // 50, and by 0.55 s it must be back at 50, or the next show would grow a shorter line.
    world.RunSeconds(0.25);
    EXPECT_LT(aim->maxRange, 50.0f);
    world.RunSeconds(0.3);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(aim->maxRange, 50.0f);
    // The aim line is a child of the owner and goes with it; the wall is a root object and needs a
    // call of its own.
    engine::Destroy(owner);
    if (wall) engine::Destroy(wall);
    world.Step();
  }
}

TEST_F(VisualizerTest, ShowingTheRangeTwiceMakesOneDiscAtTheWeaponsRange) {
  auto discModel = GameObject::CreateTemplate("Disc");
  auto* disc = discModel->AddComponent<Core::Weapons::AttackRangeVisualizer>();
  disc->updatableObject = GameObject::Create("Ring", discModel->transform())->transform();
  auto* show = Asset<ShowAttackRangeBehavior>("range");
  show->rangeVisualizerPrefab = disc;
  auto* s = State("S", {show});
  auto* t = State("T", {Asset<HideAttackVisualizerBehavior>("hide")});
  TestActor* a = MakeActor(s, {s, t});
  a->Begin();
  // The disc is read through the behaviour that the running state holds, not through the asset
  // `show`. The cast relies on S being current here and on the range behaviour being its first.
  auto* copy = static_cast<ShowAttackRangeBehavior*>(a->machine->currentState->behaviors[0].get());
  ASSERT_NE(copy->Visualizer(), nullptr);
  world.RunSeconds(0.125);
  // The new range is set while S is still current and must count from the next entry. The disc's
  // scale is twice the range, a diameter from a radius: 4 gives 8 by 8 here, and 2 gives 4 by 4
  // further down.
  gunStats->GetStat(StatType::AttackRange)->baseValue = 4;
  a->machine->ChangeCurrentState(t);
  world.Step();
  a->machine->ChangeCurrentState(s);
  world.Step();
  // T hid and destroyed the first disc; S made a new one at the new range.
  world.RunSeconds(0.5);
  ASSERT_NE(copy->Visualizer(), nullptr);
  // The `true` counts inactive objects as well, so a disc that was merely switched off would make
  // this 2.
  EXPECT_EQ(a->GetComponentsInChildren<Core::Weapons::AttackRangeVisualizer>(true).size(), 1u);
  EXPECT_EQ(copy->Visualizer()->updatableObject->localScale, engine::Vector3(8, 8, 1));
  // Entered again with the disc alive: the same disc, resized.
  auto* first = copy->Visualizer();
  gunStats->GetStat(StatType::AttackRange)->baseValue = 2;
  // S is entered from S itself, so T's hide behaviour does not run and the disc is still alive
  // when the show behaviour starts again.
  a->machine->ChangeCurrentState(s);
  world.RunSeconds(0.5);
  EXPECT_EQ(copy->Visualizer(), first);
  EXPECT_EQ(first->updatableObject->localScale, engine::Vector3(4, 4, 1));
}

TEST_F(VisualizerTest, AShowBehaviourMakesItsVisualizerOnceWhileItLives) {
  auto model = GameObject::CreateTemplate("Marker");
  model->AddComponent<AttackVisualizer>();
  auto* show = Asset<ShowAttackVisualizerBehavior>("show");
  show->visualizerPrefab = model->GetComponent<AttackVisualizer>();
  auto* s = State("S", {show});
  auto* t = State("T");
  TestActor* a = MakeActor(s, {s, t});
  a->Begin();
  // Begin enters S once and the loop three times more. T has no hide behaviour, so the visualizer
  // of the first entry lives on, and each later entry has to find it instead of making another.
  for (int i = 0; i < 3; ++i) {
    a->machine->ChangeCurrentState(t);
    world.Step();
    a->machine->ChangeCurrentState(s);
    world.Step();
  }
  EXPECT_EQ(a->GetComponentsInChildren<AttackVisualizer>(true).size(), 1u);
}

TEST_F(VisualizerTest, ActorFeedbackFollowsTheHeldWeaponAcrossSwitches) {
  auto* s = State("S");
  TestActor* a = MakeActor(s, {s});
  GameObject* target = GameObject::Create("Body", a->transform());
  // The actor is switched off while the component is added and filled, so the component first
  // becomes active with its target and its punch already set.
  a->gameObject()->SetActive(false);
  auto* shake = a->gameObject()->AddComponent<OnWeaponProviderAttackShake>();
  shake->shakeTarget = target->transform();
  shake->punchPreset.EnablePunchPosition();

  a->gameObject()->SetActive(true);
  a->Begin();
  Core::Weapons::Weapon* first = a->holder->GetWeapon();
  // The reference shows that the replaced weapon is destroyed. After the switch `first` may still
  // be compared, but no longer followed.
  engine::Ref<Core::Weapons::Weapon> old(first);
  a->holder->SetDefaultWeapon();  // a new weapon
  world.Step();
  Core::Weapons::Weapon* second = a->holder->GetWeapon();
  ASSERT_NE(second, first);
  EXPECT_EQ(old.Get(), nullptr);
  // Only the new weapon attacks, so a tween on the target proves that the feedback moved its
  // subscription over. Two seconds later the punch must have brought the target back to exactly
  // zero.
  second->InvokeOnAttack();
  EXPECT_TRUE(tween::IsTweening(target->transform()));
  world.RunSeconds(2);
  EXPECT_EQ(target->transform()->localPosition, engine::Vector3::zero);
}

}  // namespace
}  // namespace actors_test
