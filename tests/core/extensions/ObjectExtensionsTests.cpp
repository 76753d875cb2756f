/*
 * Exercises the helpers for scene objects, components, data assets, layer masks and animator
 * triggers against a live test world. Objects are created straight into that world, a helper is
 * applied, and the resulting hierarchy or state is read back. Null and destroyed arguments are
 * part of the contract for the activation helpers, and the destruction of children is checked only
 * after a frame has passed.
 */
#include "core/extensions/ObjectExtensions.h"

#include <gtest/gtest.h>

#include <unordered_map>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/animation/Animator.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class Marker : public engine::Behaviour {};
class Tuning : public engine::DataAsset {
 public:
  int value = 1;
};

class ObjectExtensionsTest : public ::testing::Test {
 protected:
  engine::TestWorld world;
};

TEST_F(ObjectExtensionsTest, NullSafeActivation) {
  GameObject* go = GameObject::Create("go");
  auto* marker = go->AddComponent<Marker>();
  // Passing a component switches the object that carries it.
  Extensions::SetInactive(marker);
  EXPECT_FALSE(go->activeSelf());
  Extensions::SetActive(go);
  EXPECT_TRUE(go->activeSelf());
  Extensions::SetInactive(go);
  // The casts choose between the component and the object overload, which a bare nullptr could not
  // do.
  Extensions::SetActive(static_cast<engine::Component*>(nullptr));
  Extensions::SetInactive(static_cast<GameObject*>(nullptr));
  engine::Destroy(marker);
  // The object is inactive at this point, so an activation that still went through the destroyed
  // component would be noticed.
  Extensions::SetActive(marker);  // destroyed: nothing happens
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(ObjectExtensionsTest, HierarchyHelpers) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* b = GameObject::Create("b", a->transform());
  // Counts the ancestors, not the object itself: b sits under a, which sits under root, giving 2.
  EXPECT_EQ(Extensions::GetParentsCount(b->transform()), 2);
  EXPECT_EQ(Extensions::GetParentsCount(root->transform()), 0);

  GameObject* other = GameObject::Create("other");
  other->transform()->localPosition = Vector3(5, 0, 0);
  // Position and scale start away from their defaults, so the reset below has something to undo.
  b->transform()->localPosition = Vector3(1, 2, 3);
  b->transform()->localScale = Vector3(2, 2, 2);
  Extensions::ParentAndReset(b->transform(), other->transform(), true, false, true);
  EXPECT_EQ(b->transform()->parent(), other->transform());
  EXPECT_EQ(b->transform()->localPosition, Vector3::zero);
  EXPECT_EQ(b->transform()->localScale, Vector3::one);

  std::vector<Vector3> points = {Vector3(1, 0, 0), Vector3(0, 1, 0)};
  // The points are changed in place and the same vector is returned. The parent sits at (5, 0, 0),
  // so (1, 0, 0) becomes (6, 0, 0).
  EXPECT_EQ(&Extensions::TransformPoints(points, other->transform()), &points);
  EXPECT_EQ(points, (std::vector<Vector3>{Vector3(6, 0, 0), Vector3(5, 1, 0)}));

  GameObject::Create("c1", root->transform());
  // A Ref turns false once its object is destroyed, which the raw pointer a could not show. By now
  // b hangs under other, so root holds only a and c1.
  engine::Ref<GameObject> refA(a);
  Extensions::DestroyChildren(root->transform());
  world.Step();
  EXPECT_FALSE(refA);
  EXPECT_EQ(root->transform()->childCount(), 0u);
}

TEST_F(ObjectExtensionsTest, ComponentLookups) {
  GameObject* root = GameObject::Create("root");
  root->AddComponent<Marker>();
  GameObject* child = GameObject::Create("child", root->transform());
  auto* own = child->AddComponent<Marker>();
  // The second argument skips the starting object and the third lets the search go on further up.
  // With true and false only the direct parent is examined: from own that would be root, yet the
  // expected result is shown by the calls below.
  EXPECT_EQ(Extensions::GetComponentInParent<Marker>(own, false, false), own);
  EXPECT_EQ(Extensions::GetComponentInParent<Marker>(own, true, false), nullptr);  // not searched further up
  GameObject* bare = GameObject::Create("bare", child->transform());
  auto* t = bare->transform();
  EXPECT_EQ(Extensions::GetComponentInParent<Marker>(t, true, false), own);

  std::unordered_map<const GameObject*, std::vector<Marker*>> cache;
  const auto& found = Extensions::GetComponentsInChildrenOrAdd(cache, root);
  EXPECT_EQ(found.size(), 2u);
  // Added after the first lookup, so an unchanged count of 2 proves the answer came from the cache
  // and not from a new search. The first count includes the marker on root itself.
  GameObject::Create("late", root->transform())->AddComponent<Marker>();
  EXPECT_EQ(Extensions::GetComponentsInChildrenOrAdd(cache, root).size(), 2u);  // cached
}

TEST_F(ObjectExtensionsTest, CopyOfADataAsset) {
  auto shared = engine::DataAsset::Create<Tuning>("tuning");
  auto copy = Extensions::Copy(*shared);
  // An assertion that ends the test, because the next line dereferences the copy.
  ASSERT_NE(copy, nullptr);
  copy->value = 9;
  EXPECT_EQ(shared->value, 1);
  EXPECT_EQ(copy->name, "tuning");
}

}  // namespace

namespace {

// With several bits set the highest one wins: 0x180 has bits 7 and 8, giving 8. An empty mask
// gives 31, the same answer as a mask holding only layer 31.
TEST(LayerHelpers, GetLayerNumberIsTheHighestSetBit) {
  const std::pair<uint32_t, int> cases[] = {
      {0u, 31}, {1u, 0}, {2u, 1}, {3u, 1}, {0x100u, 8}, {0x180u, 8}, {0x80000000u, 31}, {0xFFFFFFFFu, 31},
  };
  for (const auto& [bits, expected] : cases) EXPECT_EQ(Extensions::GetLayerNumber(engine::LayerMask(bits)), expected) << bits;
  EXPECT_EQ(Extensions::GetLayerNumber(engine::LayerMask::Of(12)), 12);
}

TEST_F(ObjectExtensionsTest, SetTriggerSetsAndResetsByNameOrId) {
  auto* animator = GameObject::Create("animated")->AddComponent<engine::Animator>();
  const int attack = engine::Animator::StringToHash("Attack");
  EXPECT_FALSE(animator->GetTrigger(attack));
  Extensions::SetTrigger(animator, "Attack", true);
  EXPECT_TRUE(animator->GetTrigger(attack));
  Extensions::SetTrigger(animator, attack, true);  // set twice: still one trigger
  // A trigger is a flag and not a counter, so one reset clears it even after it was set twice.
  Extensions::SetTrigger(animator, attack, false);
  EXPECT_FALSE(animator->GetTrigger(attack));
  Extensions::SetTrigger(animator, attack, true);
  Extensions::SetTrigger(animator, "Hit", true);
  // Set by id and reset by name: both must address the same trigger, and "Hit" must stay set.
  Extensions::SetTrigger(animator, "Attack", false);
  EXPECT_FALSE(animator->GetTrigger(attack));
  EXPECT_TRUE(animator->GetTrigger(engine::Animator::StringToHash("Hit")));
}

}  // namespace
