// Renderers as state: material slots, property blocks, line points, meshes and materials as
// shared content assets, and the list of enabled renderers.
#include "platform/engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StringHash.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/LineRenderer.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"

namespace {

using namespace engine;

// The fixture gives the renderer tests a new world, on which the exact counts of enabled renderers
// rely. The tests change components directly and read the state back, without drawing; a step is
// run where a destroyed object has to be gone. Materials and meshes are compared by pointer,
// because sharing one asset is the point, not having equal contents.
struct RendererTest : ::testing::Test {
  TestWorld world;
};

TEST_F(RendererTest, AnEmptyBlockReadsTransparentBlackAndZero) {
  MaterialPropertyBlock block;
  EXPECT_TRUE(block.isEmpty());
  EXPECT_EQ(block.GetColor("_EmissionColor"), Color(0, 0, 0, 0));
  EXPECT_EQ(block.GetFloat("_Fill"), 0.0f);
  // The getter returns the same colour for a missing property as for one set to transparent black;
  // HasColor tells the two apart.
  EXPECT_FALSE(block.HasColor("_EmissionColor"));

  block.SetColor("_EmissionColor", Color::red);
  block.SetFloat("_Fill", 0.25f);
  block.SetColor(Shader::PropertyToID("_EmissionColor"), Color::green);  // the same property by id
  EXPECT_EQ(block.GetColor("_EmissionColor"), Color::green);
  EXPECT_EQ(block.GetFloat(Shader::PropertyToID("_Fill")), 0.25f);
  // A colour and a value of the same name are different properties.
  EXPECT_EQ(block.GetFloat("_EmissionColor"), 0.0f);
  // Clear removes the values set above, so the colour reads as in a new block again.
  block.Clear();
  EXPECT_EQ(block.GetColor("_EmissionColor"), Color(0, 0, 0, 0));
}

TEST_F(RendererTest, ReadChangeWriteKeepsTheRenderersOtherProperties) {
  auto* r = GameObject::Create("Part")->AddComponent<MeshRenderer>();
  EXPECT_FALSE(r->HasPropertyBlock());
  MaterialPropertyBlock block;
  block.SetFloat("_Fill", 1);
  r->SetPropertyBlock(block);

  MaterialPropertyBlock mine;
  mine.SetColor("_Stale", Color::blue);  // overwritten by the read
  // The read replaces the contents of the block passed in instead of merging into them. It comes
  // before the change so that _Fill is in the block when it is written back.
  r->GetPropertyBlock(mine);
  EXPECT_FALSE(mine.HasColor("_Stale"));
  mine.SetColor("_EmissionColor", Color::white);
  r->SetPropertyBlock(mine);

  MaterialPropertyBlock check;
  r->GetPropertyBlock(check);
  EXPECT_EQ(check.GetFloat("_Fill"), 1.0f);
  EXPECT_EQ(check.GetColor("_EmissionColor"), Color::white);
  // Writing into the caller's block did not change the renderer's.
  mine.SetFloat("_Fill", 9);
  // Read again because check already holds 1 from the read above and would pass whatever the
  // renderer now had.
  r->GetPropertyBlock(check);
  EXPECT_EQ(check.GetFloat("_Fill"), 1.0f);
}

TEST_F(RendererTest, SlotZeroIsTheSharedMaterial) {
  // The slots hold plain Material pointers, so these handles stay in scope while the renderer is
  // being checked.
  auto red = DataAsset::Create<Material>("Red");
  auto blue = DataAsset::Create<Material>("Blue");
  auto green = DataAsset::Create<Material>("Green");
  auto* r = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(r->sharedMaterial(), nullptr);
  // With no slots yet, setting the shared material creates the first one.
  r->SetSharedMaterial(red.get());
  EXPECT_EQ(r->sharedMaterials, (std::vector<Material*>{red.get()}));
  // The same material may fill several slots; duplicates are kept, as the position in the list is
  // what counts.
  r->SetSharedMaterials({red.get(), blue.get(), blue.get()});
  r->SetSharedMaterial(green.get());  // only the first slot changes
  EXPECT_EQ(r->sharedMaterials, (std::vector<Material*>{green.get(), blue.get(), blue.get()}));
  EXPECT_EQ(r->materials(), r->sharedMaterials);  // no per-renderer copies
  r->SetMaterials({red.get(), red.get(), red.get()});
  EXPECT_EQ(r->GetSharedMaterials(), (std::vector<Material*>{red.get(), red.get(), red.get()}));

  // A copy has the slots but not the run-time property block.
  MaterialPropertyBlock block;
  block.SetColor("_Color", Color::red);
  r->SetPropertyBlock(block);
  // Instantiate copies the object while the block is set on the original, so the missing block on
  // the copy is not just an unset one.
  auto* copy = Instantiate(r->gameObject())->GetComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(copy->sharedMaterials, r->sharedMaterials);
  EXPECT_FALSE(copy->HasPropertyBlock());
}

TEST_F(RendererTest, LinePointsOutsideTheCountAreIgnored) {
  auto* line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, Vector3(1, 0, 0));
  line->SetPosition(1, Vector3(1, 0, 5));
  // With a count of 2 the valid indices are 0 and 1. Writing to index 2 neither grows the line nor
  // changes its points.
  line->SetPosition(2, Vector3(9, 9, 9));
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 0, 5));
  EXPECT_EQ(line->GetPosition(-1), Vector3::zero);
  const Vector3 three[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
  // Unlike SetPosition, this takes the count from the array, so the line grows from 2 points to 3.
  line->SetPositions(three);
  EXPECT_EQ(line->positionCount(), 3);
  // A negative count is treated as 0.
  line->SetPositionCount(-4);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(RendererTest, EnabledRenderersAreListedWhileTheirObjectIsActive) {
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<LineRenderer>();
  ASSERT_EQ(Renderer::Enabled().size(), 2u);
  a->SetEnabled(false);
  EXPECT_EQ(Renderer::Enabled().size(), 1u);
  EXPECT_EQ(Renderer::Enabled()[0], b);
  // The component itself stays enabled here; its inactive object is enough to take it off the
  // list.
  b->gameObject()->SetActive(false);
  EXPECT_TRUE(Renderer::Enabled().empty());
  // Listed again first, so that the empty list at the end is due to the destruction. B stays out
  // because its object is still inactive.
  a->SetEnabled(true);
  Destroy(a->gameObject());
  world.Step();
  EXPECT_TRUE(Renderer::Enabled().empty());
}

TEST_F(RendererTest, MeshesAndMaterialsAreSharedContentAssets) {
  std::string root = Application::UseTemporaryDataPath();
  ContentLoader::SetRoot(root);
  // Paths are relative to the content root. ASSERT_TRUE returns from the function it stands in,
  // here the lambda, so a failed write is reported but the test goes on.
  auto write = [&](const std::string& path, const std::string& text) {
    ASSERT_TRUE(Files::WriteAtomic(root + "/" + path, text));
  };
  write("materials/Red.json", R"({"$type":"Material","color":{"r":1,"g":0,"b":0,"a":1}})");
  write("materials/Stone.json", R"({"$type":"Material"})");
  write("meshes/Segment.json", R"({"$type":"Mesh","bounds":{"center":{"x":0,"y":0.5,"z":0},
                                                             "extents":{"x":0.5,"y":0.5,"z":1}}})");
  // References name an asset by its path under the root without the .json ending, the same form
  // that Load and LoadPrefab take below.
  write("prefabs/Part.json", R"({"$type":"GameObject","name":"Part","components":[
      {"$type":"MeshFilter","sharedMesh":{"$asset":"meshes/Segment"}},
      {"$type":"MeshRenderer","sharedMaterials":[{"$asset":"materials/Red"},{"$asset":"materials/Stone"}]},
      {"$type":"SkinnedMeshRenderer","sharedMesh":{"$asset":"meshes/Segment"},
       "sharedMaterials":[{"$asset":"materials/Red"}]},
      {"$type":"LineRenderer","positions":[{"x":0,"y":0,"z":0},{"x":0,"y":0,"z":3}],"startWidth":0.2},
      {"$type":"Camera","orthographic":true,"orthographicSize":8}]})");
  // Emptied just before loading, so errors found afterwards come from this prefab and the assets
  // it refers to.
  Debug::ClearCapture();
  GameObject* prefab = ContentLoader::LoadPrefab("prefabs/Part");
  ASSERT_NE(prefab, nullptr);
  EXPECT_TRUE(Debug::Texts(LogType::Error).empty());
  auto* red = ContentLoader::Load<Material>("materials/Red");
  auto* mesh = ContentLoader::Load<Mesh>("meshes/Segment");
  ASSERT_NE(red, nullptr);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(red->color, Color::red);
  // Extents are half sizes: (0.5, 0.5, 1) doubled gives (1, 1, 2).
  EXPECT_EQ(mesh->bounds.size(), Vector3(1, 1, 2));

  GameObject* a = Instantiate(prefab);
  GameObject* b = Instantiate(prefab);
  // Pointer equality shows that the prefab's reference and the separate Load call reached the same
  // object, and that Instantiate did not copy the mesh.
  EXPECT_EQ(a->GetComponent<MeshFilter>()->sharedMesh, mesh);
  EXPECT_EQ(b->GetComponent<MeshFilter>()->sharedMesh, mesh);  // one asset, however many users
  EXPECT_EQ(a->GetComponent<MeshRenderer>()->sharedMaterial(), red);
  EXPECT_EQ(a->GetComponent<MeshRenderer>()->sharedMaterials.size(), 2u);
  EXPECT_EQ(b->GetComponent<SkinnedMeshRenderer>()->sharedMesh, mesh);
  EXPECT_EQ(a->GetComponent<LineRenderer>()->positionCount(), 2);
  EXPECT_EQ(a->GetComponent<LineRenderer>()->startWidth, 0.2f);
  EXPECT_TRUE(a->GetComponent<Camera>()->orthographic);
  ContentLoader::Clear();
  // With an error code, remove_all reports a failure through ec instead of throwing, so a failed
  // cleanup does not fail the test.
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

TEST(StringHashTest, IsFnv1aAndStable) {
  // The static_assert also requires that StringHash can run at compile time.
  static_assert(StringHash("") == static_cast<int32_t>(0x811C9DC5u));
  // The hash is a signed 32-bit number, so the unsigned constant is cast: 0xE40C292C is above
  // 0x7FFFFFFF and becomes -468965076. Fixed expected values make any change to the algorithm show
  // up here.
  EXPECT_EQ(StringHash("a"), static_cast<int32_t>(0xE40C292Cu));
  EXPECT_EQ(StringHash("foobar"), static_cast<int32_t>(0xBF9CF968u));
  // Upper and lower case are not folded together, so names must match in case to get the same
  // hash.
  EXPECT_NE(StringHash("Equip"), StringHash("equip"));
}

}  // namespace
