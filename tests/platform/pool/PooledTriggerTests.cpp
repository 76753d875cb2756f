// Pooled projectiles and physics: a copy returned to the pool leaves the simulation without an
// exit, and when it is spawned again where it touches, its trigger enters again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/ITriggerEnterHandler.h"
#include "platform/engine/physics/ITriggerExitHandler.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/pool/ObjectPool.h"

namespace {

using namespace engine;
using pool::ObjectPool;

class Hits : public Behaviour, public ITriggerEnterHandler, public ITriggerExitHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider& other) override { log->push_back("enter " + other.gameObject()->name); }
  void OnTriggerExit(Collider& other) override { log->push_back("exit " + other.gameObject()->name); }
};

TEST(PooledTriggerTest, DespawnLeavesSilentlyAndRespawnEntersAgain) {
  TestWorld world(0.02);
  std::vector<std::string> log;
  auto shot = GameObject::CreateTemplate("Shot");
  shot->AddComponent<Rigidbody>()->useGravity = false;
  GameObject* hitbox = GameObject::Create("Hitbox", shot->transform());  // part of the template
  hitbox->AddComponent<SphereCollider>()->isTrigger = true;
  hitbox->AddComponent<Hits>();

  GameObject* target = GameObject::Create("Target");
  target->AddComponent<SphereCollider>();

  GameObject* a = ObjectPool::Spawn(shot.get(), Vector3(0.2f, 0, 0), Quaternion::identity);
  a->GetComponentInChildren<Hits>()->log = &log;
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"enter Target"}));
  ObjectPool::Despawn(a);
  world.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Target"}));  // no exit
  GameObject* b = ObjectPool::Spawn(shot.get(), Vector3(-0.2f, 0, 0), Quaternion::identity);
  ASSERT_EQ(b, a);  // the same copy, reused
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"enter Target", "enter Target"}));
  // Spawned away from the target: nothing, however far the pool had parked it.
  ObjectPool::Despawn(b);
  ObjectPool::Spawn(shot.get(), Vector3(50, 0, 0), Quaternion::identity);
  world.RunFrames(2);
  EXPECT_EQ(log.size(), 2u);
}

}  // namespace
