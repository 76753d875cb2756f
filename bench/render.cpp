// What drawing a frame costs in the software renderer at the phone's screen size (1080 x 1920):
// a stage of 300 shapes (chain parts, the player, enemies, obstacles, projectiles) under a
// perspective camera, with the level's UI over it (60 images and 12 labels on two canvases).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/EngineLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/SoftwareCanvas.h"

using namespace engine;

namespace {

// Builds the scene once from the two arguments, steps the world a single frame, then times nothing
// but repeated draws of that unchanged scene into one canvas. The world is global, so it is reset
// on entry and again before returning; objects left from one run would otherwise still be there in
// the next.
void BM_DrawAStage(benchmark::State& state) {
  World::Reset();
  Screen::SetResolution(1080, 1920);
  GameObject* cam = GameObject::Create("Camera");
  cam->tag = "MainCamera";
  cam->transform()->localPosition = Vector3(0, 14, -12);
  cam->transform()->localRotation = Quaternion::Euler(50, 0, 0);
  cam->AddComponent<Camera>();
  // The renderers are given raw pointers, so this vector owns the materials and must outlive their
  // use: the world is reset at the end of the function, before the vector is destroyed. Holding
  // them by unique_ptr keeps each address fixed while the vector grows.
  std::vector<std::unique_ptr<Material>> materials;
  for (Color c : {Color(0.9f, 0.2f, 0.2f, 1), Color(0.2f, 0.6f, 0.9f, 1), Color(0.3f, 0.8f, 0.3f, 1)}) {
    materials.push_back(std::make_unique<Material>());
    materials.back()->color = c;
  }
  // The fixed seed gives repeated runs the same layout.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(-6, 6), z(-4, 14);
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* g = GameObject::Create("Shape");
    g->transform()->localPosition = Vector3(x(rng), 0.5f, z(rng));
    // The remainder picks both shape and colour: 0 is a box in the first material, 1 and 2 are
    // spheres in the other two, so 300 shapes make 100 boxes and 200 spheres.
    if (i % 3) g->AddComponent<SphereCollider>()->radius = 0.4f;
    else g->AddComponent<BoxCollider>()->size = Vector3(0.8f, 0.8f, 0.8f);
    g->AddComponent<MeshRenderer>()->sharedMaterials = {materials[static_cast<size_t>(i) % 3].get()};
  }
  for (int c = 0; c < state.range(1); ++c) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = c;
    for (int i = 0; i < 30; ++i) {
      GameObject* g = GameObject::Create("Image", root->transform());
      auto* r = g->AddComponent<RectTransform>();
      r->SetSizeDelta(Vector2(120, 60));
      // Six columns 150 apart and five rows 90 apart; i / 6 is an integer division made before the
      // cast. Image 7 falls in column 1, row 1, at (-250, 590).
      r->SetAnchoredPosition(Vector2(static_cast<float>(i % 6) * 150 - 400, static_cast<float>(i / 6) * 90 + 500));
      g->AddComponent<Image>()->color = Color(0.16f, 0.17f, 0.23f, 0.9f);
    }
    for (int i = 0; i < 6; ++i) {
      GameObject* g = GameObject::Create("Label", root->transform());
      auto* r = g->AddComponent<RectTransform>();
      r->SetSizeDelta(Vector2(400, 80));
      r->SetAnchoredPosition(Vector2(0, static_cast<float>(i) * 100 - 800));
      auto* t = g->AddComponent<Text>();
      t->text = "Level " + std::to_string(i + 1) + " <color=#FFCC00>x2</color>";
      t->fontSize = 48;
    }
  }
  World::Step(1.0 / 60.0);
  // The size has to match the resolution set above. The canvas is declared before the drawer that
  // is built on it, so it is destroyed after it.
  std::unique_ptr<render::SoftwareCanvas> canvas = render::SoftwareCanvas::Create(1080, 1920);
  render::FrameDrawer drawer(*canvas);
  for (auto _ : state) {
    drawer.Draw();
    benchmark::ClobberMemory();
  }
  World::Reset();
}
// Arguments: shapes, canvases.
BENCHMARK(BM_DrawAStage)->Args({300, 2})->Args({300, 0})->Args({0, 2})->Args({0, 0})->Unit(benchmark::kMillisecond);

}  // namespace

// A main of its own lets the engine library be registered before the benchmarks run.
int main(int argc, char** argv) {
  engine::EngineLibrary::Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
