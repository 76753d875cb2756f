// A stage authored as content with the host's start-up: a spline, colliders and bodies, an
// animator and its controller, renderers with materials and meshes, the camera rig and an
// on-screen joystick, read from JSON, then run for a few frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/ITriggerEnterHandler.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"
#include "platform/joystick/Joystick.h"
#include "platform/spline/Spline.h"
#include "tests/support/Process.h"

namespace {

using namespace engine;

// Kept at namespace scope because the loader creates the component from JSON, so the test holds no
// pointer through which to read its results. Names are added in the order the touches are
// reported.
std::vector<std::string> contacts;

/// What a chain head does with its trigger: notes who touched it.
class HeadContact : public Behaviour, public ITriggerEnterHandler {
 public:
  // This is the string that the scene's "$type" entry on Head uses, so the two must stay the same.
  static constexpr std::string_view TypeName = "Tests.HeadContact";
  void OnTriggerEnter(Collider& other) override { contacts.push_back(other.gameObject()->name); }
  template <class V>
  void Fields(V&) {}
};

// Writes a small content folder, loads it through ContentLoader, steps three frames and then
// checks each part by finding its object by name. The expected numbers all follow from the JSON
// below, so a change to a position, size or name there needs a matching change in the checks.
TEST(BattlefieldContent, AStageWithEveryPlatformPartLoadsAndRuns) {
  std::string root = testsupport::MakeTempDir("chaincrawl-stage");
  // ASSERT_TRUE needs a function that returns void, which this lambda does. A failed write leaves
  // only the lambda: the failure is recorded and the test goes on to the next step.
  auto write = [&](const std::string& path, const std::string& text) {
    ASSERT_TRUE(Files::WriteAtomic(root + "/" + path, text));
  };
  // Idle is the default state and the one expected after the run. Attack is never played here; the
  // test only asks whether the controller has it.
  write("animators/Player.json", R"({"$type":"AnimatorController","layers":[{"name":"Base","defaultState":"Idle",
      "states":[{"name":"Idle","length":1,"loop":true,"reporter":true},
                {"name":"Attack","length":0.6,"events":[{"time":0.2,"functionName":"InvokeOnAttackReleased"}]}]}]})");
  write("materials/Skin.json", R"({"$type":"Material","color":{"r":0.2,"g":0.6,"b":0.2,"a":1}})");
  write("meshes/Segment.json", R"({"$type":"Mesh"})");
  // The placing decides the contacts. Head's sphere has its centre 0.7 from the player's axis,
  // less than the two radii together (0.5 + 0.4), so they overlap. Its lowest point is at 0.6 -
  // 0.5 = 0.1, just above the ground, whose box is 1 high around y = -0.5 and so has its top at 0.
  write("scenes/Stage.json", R"({"$type":"Scene","objects":[
    {"name":"Track","components":[{"$type":"Spline","points":[{"x":0,"y":0,"z":-10},{"x":0,"y":0,"z":0}]}]},
    {"name":"Ground","layer":13,"transform":{"localPosition":{"x":0,"y":-0.5,"z":0}},
     "components":[{"$type":"BoxCollider","size":{"x":60,"y":1,"z":60}}]},
    {"name":"Player","layer":8,"components":[
      {"$type":"CapsuleCollider","radius":0.4,"height":1.8,"center":{"x":0,"y":0.9,"z":0}},
      {"$type":"Rigidbody","isKinematic":true,"useGravity":false},
      {"$type":"Animator","runtimeAnimatorController":{"$asset":"animators/Player"}},
      {"$type":"SkinnedMeshRenderer","sharedMesh":{"$asset":"meshes/Segment"},"sharedMaterials":[{"$asset":"materials/Skin"}]}]},
    {"name":"Head","layer":10,"transform":{"localPosition":{"x":0,"y":0.6,"z":-0.7}},"components":[
      {"$type":"SphereCollider","isTrigger":true,"radius":0.5},
      {"$type":"MeshFilter","sharedMesh":{"$asset":"meshes/Segment"}},
      {"$type":"MeshRenderer","sharedMaterials":[{"$asset":"materials/Skin"}]},
      {"$type":"Tests.HeadContact"}]},
    {"name":"Rig","tag":"MainCamera","components":[
      {"$type":"Camera","fieldOfView":50},{"$type":"CameraBrain","blendTime":0},
      {"$type":"ImpulseListener"},{"$type":"ImpulseSource","definition":{"amplitude":0.5,"frequency":10,"duration":0.2}}]},
    {"name":"GameLoopCamera","components":[
      {"$type":"VirtualCamera","follow":{"$ref":"Player"},"followOffset":{"x":0,"y":12,"z":-9},"orthographicSize":7}]},
    {"name":"Canvas","components":[{"$type":"Canvas"}],"children":[
      {"name":"Stick","components":[
        {"$type":"RectTransform","sizeDelta":{"x":300,"y":300}},{"$type":"Image"},{"$type":"CanvasGroup"},
        {"$type":"Joystick","deadZone":0.2,"content":{"$ref":"Canvas/Stick:CanvasGroup"}}]}]}]})");

  TestWorld world(0.02);
  // Drops messages captured earlier, so that the error check after loading sees only those of this
  // scene.
  Debug::ClearCapture();
  Application::SetContentPath(root);
  ContentLoader::SetRoot(root);
  // Has to come before BuildScene, which meets this type by name in the Head object.
  TypeRegistry::RegisterComponent<HeadContact>();  // the game's types are registered as the host does
  ASSERT_TRUE(ContentLoader::BuildScene("scenes/Stage", SceneManager::CreateScene("Stage")));
  // The streamed part is evaluated only when the expectation fails, so index 0 is not read from an
  // empty list.
  EXPECT_TRUE(Debug::Texts(LogType::Error).empty()) << Debug::Texts(LogType::Error)[0];

  // Three frames of 0.02 make 0.06 seconds, during which the trigger contact is reported and the
  // camera takes its place.
  world.RunFrames(3);
  auto* track = GameObject::Find("Track")->GetComponent<spline::Spline>();
  EXPECT_NEAR(track->Length(), 10, 1e-3f);
  // The track runs from z = -10 to z = 0, so z = -4 lies 6 of 10 units along it, or 0.6. The
  // sideways 0.3 does not change the nearest point on a straight line.
  EXPECT_NEAR(track->Project(Vector3(0.3f, 0, -4)).percent, 0.6, 1e-4);
  // The head's trigger touched the player's capsule (and not the ground, which it only nears).
  EXPECT_EQ(contacts, (std::vector<std::string>{"Player"}));
  RaycastHit hit;
  // The ray starts 10 above the ground at x = 5, z = 5, inside the box's reach of 30 each way and
  // clear of the player. The mask limits the hit to the Ground layer.
  ASSERT_TRUE(Physics::Raycast(Vector3(5, 10, 5), Vector3::down, hit, 100, LayerMask::GetMask({"Ground"})));
  EXPECT_EQ(hit.collider->gameObject()->name, "Ground");
  EXPECT_NEAR(hit.point.y, 0, 1e-4f);

  auto* animator = GameObject::Find("Player")->GetComponent<Animator>();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Attack")));
  auto* body = GameObject::Find("Player")->GetComponent<SkinnedMeshRenderer>();
  // Loading the path again must give the same material that the scene's "$asset" reference
  // resolved to.
  EXPECT_EQ(body->sharedMaterial(), ContentLoader::Load<Material>("materials/Skin"));
  EXPECT_EQ(GameObject::Find("Head")->GetComponent<MeshFilter>()->sharedMesh, body->sharedMesh);

  Camera* main = Camera::main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->gameObject()->name, "Rig");
  // The virtual camera follows the player, who stands at the origin, so the rig's position equals
  // followOffset. With a blend time of 0 no in-between position is left to allow for, hence the
  // exact comparison.
  EXPECT_EQ(main->transform()->position(), Vector3(0, 12, -9));
  EXPECT_EQ(main->orthographicSize, 7);
  auto* stick = GameObject::Find("Canvas/Stick")->GetComponent<joystick::Joystick>();
  EXPECT_EQ(stick->deadZone, 0.2f);
  // The reference names an object path and, after the colon, a component on it; here it points
  // back to the stick's own CanvasGroup.
  EXPECT_NE(stick->content.Get(), nullptr);
  std::filesystem::remove_all(root);
}

}  // namespace
