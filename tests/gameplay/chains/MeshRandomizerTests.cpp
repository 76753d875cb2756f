// A random look shown when an object is created.
#include <gtest/gtest.h>

#include "gameplay/chains/MeshRandomizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace {

using engine::GameObject;

TEST(MeshRandomizer, ExactlyTheChosenPoolIsShownAndAnObjectInSeveralPoolsFollowsIt) {
  engine::TestWorld world;
  // The scripted draw is used as the index into meshesPool: 0 picks the pool holding a and shared,
  // 1 picks the pool holding b. Running both draws shows that an object is switched on as well as
  // off.
  for (int draw : {0, 1}) {
    engine::Random::ScriptInts({draw});
    auto root = GameObject::CreateTemplate("Crate");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* b = GameObject::Create("B", root->transform());
    GameObject* shared = GameObject::Create("Shared", root->transform());
    auto* randomizer = root->AddComponent<MeshRandomizer>();
    randomizer->meshesPool = {{{a, shared}}, {{b}}};
    // The pools name the template's own children, but the checks below look at the copy's
    // children, so they pass only if the copy's pools refer to the copy's objects and not to the
    // template's.
    GameObject* copy = engine::Instantiate(root.get());
    const bool firstShown = draw == 0;
    EXPECT_EQ(copy->FindChild("A")->activeSelf(), firstShown);
    EXPECT_EQ(copy->FindChild("Shared")->activeSelf(), firstShown);
    EXPECT_EQ(copy->FindChild("B")->activeSelf(), !firstShown);
  }
  auto empty = GameObject::CreateTemplate("Plain");
  GameObject* child = GameObject::Create("Look", empty->transform());
  empty->AddComponent<MeshRandomizer>();
  GameObject* copy = engine::Instantiate(empty.get());
  EXPECT_TRUE(copy->FindChild("Look")->activeSelf()) << "without pools nothing changes";
  (void)child;
}

}  // namespace
