// What the window draws: rich-text runs, PNG files, and a frame of world shapes and UI drawn into
// a picture in memory (SDL's software renderer, no display needed), checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/camera_rig/ImpulseListener.h"
#include "platform/camera_rig/ImpulseSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MaterialPropertyBlock.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/FrameDrawer.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/render/PngReader.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Raster.h"
#include "platform/render/RichText.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SoftwareCanvas.h"
#include "platform/render/TextPainter.h"
#include "platform/spline/Spline.h"
#include "platform/ui_effects/Unmask.h"

namespace {

using engine::Color;
using render::RichText;

bool Near(Color a, Color b, float tolerance = 0.03f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST(RichText, ColourTagsMakeRunsAndOtherKnownTagsAreLeftOut) {
  const Color white{1, 1, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
  struct Row {
    const char* text;
    bool rich;
    std::vector<std::vector<std::pair<std::string, Color>>> lines;
  } rows[] = {
      {"Level 1", true, {{{"Level 1", white}}}},
      {"Get <color=#FF0000>100</color> coins", true, {{{"Get ", white}, {"100", red}, {" coins", white}}}},
      {"<b>Bold</b> <size=40>big</size>", true, {{{"Bold big", white}}}},
      {"<color=red>a<color=#00FF00>b</color>c</color>d", true, {{{"a", red}, {"b", green}, {"c", red}, {"d", white}}}},
      {"one\n<color=green>two</color>", true, {{{"one", white}}, {{"two", green}}}},
      {"a < b <unknown> <color=nonsense>x", true, {{{"a < b <unknown> <color=nonsense>x", white}}}},
      {"</color>stray", true, {{{"stray", white}}}},
      {"<b>kept</b>", false, {{{"<b>kept</b>", white}}}},
  };
  for (const Row& row : rows) {
    const std::vector<render::RichLine> lines = RichText::Split(row.text, white, row.rich);
    ASSERT_EQ(lines.size(), row.lines.size()) << row.text;
    for (size_t l = 0; l < lines.size(); ++l) {
      ASSERT_EQ(lines[l].size(), row.lines[l].size()) << row.text << " line " << l;
      for (size_t r = 0; r < lines[l].size(); ++r) {
        EXPECT_EQ(lines[l][r].text, row.lines[l][r].first) << row.text;
        EXPECT_TRUE(Near(lines[l][r].color, row.lines[l][r].second)) << row.text << " run " << r;
      }
    }
  }
  EXPECT_FALSE(RichText::ParseColor("#12345").has_value());
  EXPECT_FALSE(RichText::ParseColor("#GG0000").has_value());
  EXPECT_NEAR(RichText::ParseColor("#FF000080")->a, 128.0f / 255.0f, 1e-6f);
}

TEST(PngWriter, WritesPixelsThatReadBackAndRefusesMismatchedSizes) {
  const std::string folder = engine::Application::UseTemporaryDataPath();
  const std::string path = folder + "/shot.png";
  const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 40,
                                       1,   2, 3, 4,   5, 6,   7, 8,   9, 10, 11, 12,  13, 14, 15, 16};
  ASSERT_TRUE(render::PngWriter::Write(path, 4, 2, pixels));
  std::optional<render::PngImage> back = render::PngReader::Read(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 4);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->rgba, pixels);
  // A damaged byte breaks its chunk's CRC.
  {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(20);
    f.put('\x7f');
  }
  EXPECT_FALSE(render::PngReader::Read(path).has_value());
  EXPECT_FALSE(render::PngReader::Read(folder + "/missing.png").has_value());
  EXPECT_FALSE(render::PngWriter::Write(folder + "/bad.png", 3, 2, pixels));
  EXPECT_FALSE(std::filesystem::exists(folder + "/bad.png"));
  std::filesystem::remove_all(folder);
}

TEST(Raster, FillsSpansOpaqueOrBlendedInsideTheClipOnly) {
  using render::Raster;
  Raster r;
  r.Resize(8, 4);
  const render::Pixel black = Raster::Pack(Color(0, 0, 0, 1)), white = Raster::Pack(Color(1, 1, 1, 1));
  r.Clear(black);
  r.FillRect(-5, 1, 3, 3, white);                             // cut at the left edge
  r.FillSpan(0, 6, 20, Raster::Pack(Color(1, 0, 0, 0.5f)));  // half red over black, cut at the right
  r.FillSpan(-1, 0, 8, white);                                // rows outside the picture: nothing
  r.FillSpan(3, 5, 5, white);                                 // empty span: nothing
  EXPECT_EQ(r.row(1)[0], white);
  EXPECT_EQ(r.row(2)[2], white);
  EXPECT_EQ(r.row(2)[3], black);
  EXPECT_EQ(r.row(0)[5], black);
  const Color half = Raster::Unpack(r.row(0)[7]);
  EXPECT_NEAR(half.r, 0.5f, 1.0f / 255);
  EXPECT_NEAR(half.g, 0, 1e-6f);
  EXPECT_NEAR(half.a, 1, 1e-6f);
  EXPECT_EQ(r.row(3)[5], black);

  // A clip keeps everything outside it as it was; a translucent colour over itself keeps it.
  r.Clear(black);
  r.SetClip(render::ClipRect{2, 1, 5, 3});
  r.FillRect(0, 0, 8, 4, white);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(r.row(y)[x], (x >= 2 && x < 5 && y >= 1 && y < 3) ? white : black) << x << "," << y;
  r.ResetClip();
  const render::Pixel grey = Raster::Pack(Color(0.4f, 0.6f, 0.8f, 1));
  r.Clear(grey);
  r.FillRect(0, 0, 8, 4, Raster::Pack(Color(0.4f, 0.6f, 0.8f, 0.3f)));
  EXPECT_EQ(r.row(2)[4], grey);
}

TEST(Raster, CoverageMasksLinesAndDiscsCoverWhatTheyShould) {
  using render::Raster;
  Raster r;
  r.Resize(40, 40);
  const render::Pixel black = Raster::Pack(Color(0, 0, 0, 1));
  r.Clear(black);
  // A 2 x 2 mask: full, none, half, full; drawn partly off the picture's top-left corner too.
  const uint8_t mask[4] = {255, 0, 128, 255};
  r.BlendMask(10, 10, mask, 2, 2, Raster::Pack(Color(0, 1, 0, 1)));
  r.BlendMask(-1, -1, mask, 2, 2, Raster::Pack(Color(0, 0, 1, 1)));
  EXPECT_EQ(r.row(10)[10], Raster::Pack(Color(0, 1, 0, 1)));
  EXPECT_EQ(r.row(10)[11], black);
  EXPECT_NEAR(Raster::Unpack(r.row(11)[10]).g, 128.0f / 255, 1.0f / 255);
  EXPECT_EQ(r.row(0)[0], Raster::Pack(Color(0, 0, 1, 1)));
  EXPECT_EQ(r.row(0)[1], black);
  // A thick diagonal line covers its middle and not the corners beside it.
  r.Clear(black);
  const render::Pixel white = Raster::Pack(Color(1, 1, 1, 1));
  r.DrawLine(5, 5, 35, 35, 4, white);
  EXPECT_EQ(r.row(20)[20], white);
  EXPECT_EQ(r.row(5)[5], white);
  EXPECT_EQ(r.row(5)[35], black);
  EXPECT_EQ(r.row(20)[26], black);
  int covered = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) covered += r.row(y)[x] == white ? 1 : 0;
  // About its length times its width and the round ends (pixels whose centres lie inside it).
  EXPECT_NEAR(covered, 30 * 1.4142 * 4 + 3.1416 * 4, 25);
  // A disc of radius 10 covers about pi r^2 pixels.
  r.Clear(black);
  r.FillDisc(20, 20, 10, white);
  covered = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) covered += r.row(y)[x] == white ? 1 : 0;
  EXPECT_NEAR(covered, 314, 12);
  EXPECT_EQ(r.row(20)[29], white);
  EXPECT_EQ(r.row(11)[12], black);
}

/// A 200 x 400 screen with an orthographic main camera 10 units tall looking along +z.
struct Drawing : ::testing::Test {
  engine::TestWorld world;
  std::unique_ptr<render::SoftwareCanvas> canvas;
  std::vector<std::unique_ptr<engine::Material>> materials;

  void SetUp() override {
    engine::Screen::SetResolution(200, 400);
    canvas = render::SoftwareCanvas::Create(200, 400);
    ASSERT_NE(canvas, nullptr);
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = engine::Vector3(0, 0, -10);
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
  }
  void TearDown() override { engine::Screen::Reset(); }

  engine::MeshRenderer* Shape(const char* name, engine::Vector3 at, Color color, bool sphere) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->transform()->localPosition = at;
    if (sphere) g->AddComponent<engine::SphereCollider>()->radius = 1;
    else g->AddComponent<engine::BoxCollider>()->size = engine::Vector3(2, 2, 2);
    auto* r = g->AddComponent<engine::MeshRenderer>();
    materials.push_back(std::make_unique<engine::Material>());
    materials.back()->color = color;
    r->sharedMaterials = {materials.back().get()};
    return r;
  }

  engine::RectTransform* UiRoot() {
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    auto* rect = root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    return rect;
  }

  template <class G>
  G* Element(engine::RectTransform* parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* g = engine::GameObject::Create(name, parent);
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return g->AddComponent<G>();
  }

  Color Draw(int x, int y) {
    world.Step();
    render::FrameDrawer drawer(canvas->renderer());
    drawer.Draw();
    SDL_RenderPresent(canvas->renderer());
    return canvas->Pixel(x, y);
  }
};

TEST_F(Drawing, ShapesAreDrawnWhereTheCameraSeesThemInTheirColourAndTint) {
  const Color red{0.9f, 0.1f, 0.1f, 1}, blue{0.1f, 0.2f, 0.9f, 1}, flash{1, 1, 1, 1};
  // 40 pixels a unit: the ball is a disc of radius 40 at the screen's centre, the crate covers
  // x 0..80 and y 40..120 (from the top).
  Shape("Ball", {0, 0, 0}, red, true);
  engine::MeshRenderer* crate = Shape("Crate", {-1.5f, 3, 0}, blue, false);
  // Centres have the colour itself; the corners of the ball's box are outside the disc.
  EXPECT_TRUE(Near(Draw(100, 200), red)) << Describe(canvas->Pixel(100, 200));
  EXPECT_TRUE(Near(canvas->Pixel(40, 80), blue)) << Describe(canvas->Pixel(40, 80));
  EXPECT_TRUE(Near(canvas->Pixel(64, 164), render::FrameDrawer::Background));
  EXPECT_TRUE(Near(canvas->Pixel(150, 300), render::FrameDrawer::Background));
  // Lit from above: the top of a shape is brighter than its bottom.
  EXPECT_GT(canvas->Pixel(40, 42).b, canvas->Pixel(40, 118).b);

  // A hit flash through the property block shows; so does a shape nearer the camera on top.
  engine::MaterialPropertyBlock block;
  block.SetColor("_Color", flash);
  crate->SetPropertyBlock(block);
  Shape("Front", {0, 0, -2}, blue, true);
  EXPECT_TRUE(Near(Draw(40, 80), flash, 0.2f)) << Describe(canvas->Pixel(40, 80));
  EXPECT_TRUE(Near(canvas->Pixel(100, 200), blue)) << Describe(canvas->Pixel(100, 200));
}

TEST_F(Drawing, TheUIIsDrawnOverTheWorldWithItsFillsAlphasAndTexts) {
  Shape("Ball", {0, 0, 0}, Color(0.9f, 0.1f, 0.1f, 1), true);
  engine::RectTransform* root = UiRoot();
  const Color yellow{0.95f, 0.75f, 0.2f, 1};
  // Screen y is up: (80, 180) to (120, 220) covers the ball's centre.
  auto* button = Element<engine::Image>(root, "Button", {80, 180}, {40, 40});
  button->color = yellow;
  auto* bar = Element<engine::Image>(root, "Bar", {0, 0}, {200, 20});
  bar->color = Color(0, 1, 0, 1);
  bar->type = engine::Image::Type::Filled;
  bar->fillMethod = engine::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.25f);
  auto* hidden = Element<engine::Image>(root, "Hidden", {0, 300}, {50, 50});
  hidden->color = Color(1, 0, 1, 1);
  hidden->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
  auto* label = Element<engine::Text>(root, "Label", {0, 340}, {200, 60});
  label->text = "Level 1";
  label->fontSize = 30;
  label->alignment = engine::TextAnchor::MiddleCenter;

  EXPECT_TRUE(Near(Draw(100, 200), yellow)) << Describe(canvas->Pixel(100, 200));
  EXPECT_TRUE(Near(canvas->Pixel(20, 390), Color(0, 1, 0, 1)));              // the filled quarter
  EXPECT_TRUE(Near(canvas->Pixel(120, 390), render::FrameDrawer::Background));  // the rest
  EXPECT_TRUE(Near(canvas->Pixel(25, 75), render::FrameDrawer::Background));    // alpha 0
  if (render::TextPainter::FindFontFile().empty()) GTEST_SKIP() << "no font on this machine";
  int lit = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) lit += canvas->Pixel(x, y).r > 0.5f ? 1 : 0;
  EXPECT_GT(lit, 100) << "the label's letters";
}

TEST_F(Drawing, ALabelWiderThanItsBoxWrapsAtSpacesAndKeepsItsColours) {
  if (render::TextPainter::FindFontFile().empty()) GTEST_SKIP() << "no font on this machine";
  engine::RectTransform* root = UiRoot();
  // Boxes 100 pixels wide from x 20; rows from the top: 40..140 and 200..300.
  auto* longer = Element<engine::Text>(root, "Long", {20, 100}, {100, 100});
  longer->text = "pierce one more <color=#FF0000>enemy</color> each hit";
  longer->fontSize = 20;
  auto* shorter = Element<engine::Text>(root, "Short", {20, 260}, {100, 100});
  shorter->text = "one";
  shorter->fontSize = 20;
  Draw(0, 0);
  struct Lit {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1, red = 0;
  };
  auto scan = [&](int fromRow, int toRow) {
    Lit lit;
    for (int y = fromRow; y < toRow; ++y)
      for (int x = 0; x < 200; ++x) {
        const Color p = canvas->Pixel(x, y);
        if (p.r < 0.5f) continue;
        lit.left = std::min(lit.left, x);
        lit.right = std::max(lit.right, x);
        lit.top = std::min(lit.top, y);
        lit.bottom = std::max(lit.bottom, y);
        if (p.g < 0.3f && p.b < 0.3f) ++lit.red;
      }
    return lit;
  };
  const Lit wrapped = scan(190, 400), single = scan(0, 190);
  // Every line inside the box's sides, on more than two lines, the red word still red.
  EXPECT_GE(wrapped.left, 20);
  EXPECT_LE(wrapped.right, 120);
  EXPECT_GT(wrapped.bottom - wrapped.top, 2 * 20) << "rows " << wrapped.top << " to " << wrapped.bottom;
  EXPECT_GT(wrapped.red, 20);
  // A label that fits stays on one line.
  EXPECT_GE(single.left, 20);
  EXPECT_LT(single.bottom - single.top, 25);
}

TEST_F(Drawing, AScaledLabelKeepsTheLineBreaksOfItsOwnWidth) {
  if (render::TextPainter::FindFontFile().empty()) GTEST_SKIP() << "no font on this machine";
  engine::RectTransform* root = UiRoot();
  // Half size, as a pop-up growing in: its 160-pixel box covers 80 on the screen, and the label,
  // which fits 160, stays on one line.
  auto* holder = Element<engine::Image>(root, "Holder", {20, 200}, {160, 100});
  holder->color = Color(0, 0, 0, 0);
  holder->transform()->localScale = engine::Vector3(0.5f, 0.5f, 1);
  auto* label = Element<engine::Text>(dynamic_cast<engine::RectTransform*>(holder->transform()), "Label", {0, 0},
                                      {160, 100});
  label->text = "one two";
  label->fontSize = 20;
  Draw(0, 0);
  int top = 1 << 20, bottom = -1;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 200; ++x)
      if (canvas->Pixel(x, y).r > 0.5f) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(bottom, 0) << "the label's letters";
  EXPECT_LT(bottom - top, 25);
}

TEST_F(Drawing, AScreenshotHoldsWhatWasDrawn) {
  Shape("Ball", {0, 0, 0}, Color(0.9f, 0.1f, 0.1f, 1), true);
  Draw(0, 0);
  const std::string folder = engine::Application::UseTemporaryDataPath();
  ASSERT_TRUE(render::Screenshot::Save(canvas->renderer(), folder + "/frame.png"));
  std::optional<render::PngImage> shot = render::PngReader::Read(folder + "/frame.png");
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->width, 200);
  EXPECT_EQ(shot->height, 400);
  EXPECT_TRUE(Near(shot->At(100, 200), Color(0.9f, 0.1f, 0.1f, 1))) << Describe(shot->At(100, 200));
  EXPECT_TRUE(Near(shot->At(5, 5), render::FrameDrawer::Background));
  std::filesystem::remove_all(folder);
}


TEST_F(Drawing, ACanvasAndARendererGetTheSamePicture) {
  Shape("Ball", {0, 0, 0}, Color(0.9f, 0.1f, 0.1f, 1), true);
  Shape("Crate", {-1.5f, 3, 1}, Color(0.1f, 0.2f, 0.9f, 0.6f), false);
  engine::RectTransform* root = UiRoot();
  Element<engine::Image>(root, "Panel", {20, 20}, {100, 60})->color = Color(0.2f, 0.8f, 0.3f, 0.5f);
  world.Step();
  // Straight into the canvas's pixels.
  render::FrameDrawer direct(*canvas);
  direct.Draw();
  std::vector<engine::Color> first;
  for (int y = 0; y < 400; y += 7)
    for (int x = 0; x < 200; x += 7) first.push_back(canvas->Pixel(x, y));
  // Through the renderer: the picture as a texture copied onto the canvas.
  std::unique_ptr<render::SoftwareCanvas> other = render::SoftwareCanvas::Create(200, 400);
  render::FrameDrawer throughRenderer(other->renderer());
  throughRenderer.Draw();
  SDL_RenderPresent(other->renderer());
  size_t i = 0, differ = 0;
  for (int y = 0; y < 400; y += 7)
    for (int x = 0; x < 200; x += 7) differ += Near(first[i++], other->Pixel(x, y), 0.005f) ? 0 : 1;
  EXPECT_EQ(differ, 0u);
}

TEST_F(Drawing, SplinesAreDrawnAsPathsUnderTheShapesAndParticlesAsSpritesOfTheirColour) {
  // A path from the left edge to the right across the screen's middle, under a ball.
  engine::GameObject* road = engine::GameObject::Create("Road");
  road->AddComponent<spline::Spline>()->SetPoints({{-3, 0, 1}, {0, 0, 1}, {3, 0, 1}});
  Shape("Ball", {0, 0, 0}, Color(0.9f, 0.1f, 0.1f, 1), true);
  EXPECT_TRUE(Near(Draw(20, 200), render::FrameDrawer::PathColor)) << Describe(canvas->Pixel(20, 200));
  EXPECT_TRUE(Near(canvas->Pixel(180, 200), render::FrameDrawer::PathColor));
  EXPECT_TRUE(Near(canvas->Pixel(20, 150), render::FrameDrawer::Background));
  EXPECT_TRUE(Near(canvas->Pixel(100, 200), Color(0.9f, 0.1f, 0.1f, 1)));  // the ball over the path
  // An inactive path is not drawn.
  road->SetActive(false);
  EXPECT_TRUE(Near(Draw(20, 200), render::FrameDrawer::Background));

  // A live effect at (0, -3): sprites of its colour around (100, 320); a stopped one is gone.
  engine::GameObject* sparks = engine::GameObject::Create("Sparks");
  sparks->transform()->localPosition = engine::Vector3(0, -3, 0);
  auto* effect = sparks->AddComponent<engine::ParticleSystem>();
  effect->startColor = Color(0.2f, 1, 0.4f, 1);
  effect->startSize = 0.25f;
  effect->Play();
  const auto count = [&] {
    int n = 0;
    for (int y = 270; y < 370; ++y)
      for (int x = 50; x < 150; ++x) n += Near(canvas->Pixel(x, y), effect->startColor) ? 1 : 0;
    return n;
  };
  Draw(0, 0);
  EXPECT_GT(count(), 100);
  effect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  Draw(0, 0);
  EXPECT_EQ(count(), 0);
}

TEST_F(Drawing, RectMasksClipTheirChildrenAndACutOutMakesAHoleInWhatItCovers) {
  Shape("Ball", {0, 0, 0}, Color(0.9f, 0.1f, 0.1f, 1), true);
  engine::RectTransform* root = UiRoot();
  // A 100 x 100 mask at the bottom-left with a child twice as wide: the child shows inside only.
  auto* maskImage = Element<engine::Image>(root, "Viewport", {0, 0}, {100, 100});
  maskImage->color = Color(0, 0, 0, 0);
  maskImage->gameObject()->AddComponent<engine::RectMask2D>();
  auto* wide = Element<engine::Image>(maskImage->rectTransform(), "Row", {0, 0}, {200, 50});
  wide->color = Color(0, 1, 0, 1);
  // A dimming layer over the whole screen with a cut-out over the ball.
  auto* dim = Element<engine::Image>(root, "Background", {0, 0}, {200, 400});
  dim->color = Color(0, 0, 0, 0.5f);
  auto* hole = Element<engine::Image>(root, "Mask", {80, 180}, {40, 40});
  hole->color = Color(1, 1, 1, 1);
  hole->gameObject()->AddComponent<ui_effects::Unmask>();
  // Drawn later on the same canvas but not behind the cut-out's parent: not cut.
  engine::GameObject* other = engine::GameObject::Create("Other");
  auto* otherRoot = other->AddComponent<engine::RectTransform>();
  other->AddComponent<engine::Canvas>()->sortingOrder = 1;
  auto* badge = Element<engine::Image>(otherRoot, "Badge", {90, 190}, {5, 5});
  badge->color = Color(1, 1, 0, 1);

  const Color red{0.9f, 0.1f, 0.1f, 1};
  EXPECT_TRUE(Near(Draw(100, 210), red)) << Describe(canvas->Pixel(100, 210));     // through the hole
  EXPECT_TRUE(Near(canvas->Pixel(92, 207), Color(1, 1, 0, 1)));                    // the other canvas
  EXPECT_TRUE(Near(canvas->Pixel(70, 200), red * 0.5f + Color(0, 0, 0, 0.5f), 0.05f))
      << Describe(canvas->Pixel(70, 200));  // the ball dimmed, beside the hole
  const Color dimmedGreen = Color(0, 0.5f, 0, 1);
  EXPECT_TRUE(Near(canvas->Pixel(50, 375), dimmedGreen, 0.05f)) << Describe(canvas->Pixel(50, 375));
  EXPECT_TRUE(Near(canvas->Pixel(150, 375), render::FrameDrawer::Background * 0.5f, 0.05f))
      << Describe(canvas->Pixel(150, 375));  // outside the mask: the child is cut
  // Without the cut-out the dimming covers the ball too.
  hole->gameObject()->GetComponent<ui_effects::Unmask>()->SetEnabled(false);
  EXPECT_TRUE(Near(Draw(100, 210), Color(1, 1, 1, 1))) << "the mask's image is drawn as any image once it cuts nothing";
}


TEST_F(Drawing, ACameraImpulseMovesThePictureByItsOffset) {
  const Color red{0.9f, 0.1f, 0.1f, 1};
  Shape("Ball", {0, 0, 0}, red, true);
  engine::Camera::main()->gameObject()->AddComponent<camera_rig::ImpulseListener>();
  EXPECT_TRUE(Near(Draw(130, 200), red));
  // A slow, long shake of one unit to the right: the camera moves right, the ball 40 pixels left.
  engine::GameObject* hit = engine::GameObject::Create("Hit");
  auto* source = hit->AddComponent<camera_rig::ImpulseSource>();
  source->definition.amplitude = 1;
  source->definition.frequency = 0.001f;
  source->definition.duration = 100;
  source->GenerateImpulse(engine::Vector3(1, 0, 0));
  EXPECT_TRUE(Near(Draw(130, 200), render::FrameDrawer::Background)) << Describe(canvas->Pixel(130, 200));
  EXPECT_TRUE(Near(canvas->Pixel(30, 200), red)) << Describe(canvas->Pixel(30, 200));
}

}  // namespace
