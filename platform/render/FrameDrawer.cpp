#include "platform/render/FrameDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/LineRenderer.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MaterialPropertyBlock.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/rendering/Shader.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/SoftwareCanvas.h"
#include "platform/spline/Spline.h"
#include "platform/ui_effects/Unmask.h"

namespace render {

namespace {
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(engine::Color c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

engine::Color Scaled(engine::Color c, float k) { return engine::Color(c.r * k, c.g * k, c.b * k, c.a); }

/// The pixels a box covers along one axis: those whose centres lie inside it.
inline int Edge(float v) {
  // ceil(v - 0.5) without the library call (this runs for every row of every shape); values
  // beyond the screen's reach are clamped first so the conversion cannot overflow.
  const float x = std::clamp(v - 0.5f, -1e8f, 1e8f);
  const int i = static_cast<int>(x);
  return static_cast<float>(i) < x ? i + 1 : i;
}

float ScreenHeight() { return static_cast<float>(engine::Screen::height()); }

/// The colour a renderer shows: its block's tint over its material's colour.
engine::Color ColorOf(const engine::Renderer& r) {
  static const int colorId = engine::Shader::PropertyToID("_Color");
  static engine::MaterialPropertyBlock block;  // reused: reading a block copies it
  if (r.HasPropertyBlock()) {
    r.GetPropertyBlock(block);
    if (block.HasColor(colorId)) return block.GetColor(colorId);
  }
  const engine::Material* m = r.sharedMaterial();
  return m ? m->color : engine::Color::white;
}

/// The world box a renderer is drawn as, and whether it is round.
engine::Bounds BoundsOf(const engine::Renderer& r, bool& round) {
  const engine::GameObject* go = r.gameObject();
  round = false;
  if (auto* collider = go->GetComponent<engine::Collider>()) {
    round = dynamic_cast<const engine::SphereCollider*>(collider) != nullptr ||
            dynamic_cast<const engine::CapsuleCollider*>(collider) != nullptr;
    return collider->bounds();
  }
  const engine::Transform* t = go->transform();
  if (auto* filter = go->GetComponent<engine::MeshFilter>(); filter && filter->mesh()) {
    const engine::Bounds& local = filter->mesh()->bounds;
    const engine::Vector3 scale = t->lossyScale();
    return engine::Bounds(t->TransformPoint(local.center),
                          engine::Vector3(std::abs(local.extents.x * scale.x), std::abs(local.extents.y * scale.y),
                                          std::abs(local.extents.z * scale.z)) * 2.0f);
  }
  return engine::Bounds(t->position(), t->lossyScale());
}
}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* target) : renderer(target) {}

engine::Color FrameDrawer::ShownColor(const engine::Renderer& r) { return ColorOf(r); }

engine::Bounds FrameDrawer::ShownBounds(const engine::Renderer& r) {
  bool round = false;
  return BoundsOf(r, round);
}

FrameDrawer::FrameDrawer(SoftwareCanvas& canvas) {
  raster.Borrow(canvas.pixels(), canvas.width(), canvas.height(), canvas.pitch());
}

FrameDrawer::~FrameDrawer() {
  if (texture) SDL_DestroyTexture(texture);
}

void FrameDrawer::Draw() {
  if (renderer) raster.Resize(engine::Screen::width(), engine::Screen::height());
  // First everything the frame shows is put into a list in drawing order (projected, sorted,
  // clipped); then the picture is cleared and drawn one band of rows at a time, each band with
  // every command that reaches it, so a band's pixels stay in the cache while they are drawn on.
  commands.clear();
  raster.ResetClip();
  DrawWorld();
  DrawUI();
  const Pixel background = Raster::Pack(Background);
  for (int top = 0; top < raster.height(); top += BandRows) {
    const int bottom = std::min(top + BandRows, raster.height());
    raster.ClearRows(top, bottom, background);
    for (const Command& c : commands) {
      if (c.bottom <= top || c.top >= bottom) continue;
      raster.SetClip(ClipRect{c.clip.x0, std::max(c.clip.y0, top), c.clip.x1, std::min(c.clip.y1, bottom)});
      if (raster.clip().Empty()) continue;
      Run(c);
    }
  }
  raster.ResetClip();
  texts.EndFrame();
  if (renderer) Present();
}

void FrameDrawer::Present() {
  // One texture the size of the picture, made again only when the size changes; the renderer's
  // logical size scales it into the window (the bars around it in the background colour).
  if (texture == nullptr || textureWidth != raster.width() || textureHeight != raster.height()) {
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, raster.width(),
                                raster.height());
    textureWidth = raster.width();
    textureHeight = raster.height();
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  }
  const SDL_Color bg = ToSdl(Background);
  SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer);
  if (texture == nullptr) return;
  SDL_UpdateTexture(texture, nullptr, raster.pixels(), raster.pitchBytes());
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
}

void FrameDrawer::DrawWorld() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  const float h = ScreenHeight();
  DrawPaths(*camera);
  shapes.clear();
  for (engine::Renderer* r : engine::Renderer::Enabled()) {
    if (auto* line = dynamic_cast<engine::LineRenderer*>(r)) {
      const Pixel c = Raster::Pack(ColorOf(*line));
      for (int i = 1; i < line->positionCount(); ++i) {
        engine::Vector3 a = line->GetPosition(i - 1), b = line->GetPosition(i);
        if (!line->useWorldSpace) {
          a = line->transform()->TransformPoint(a);
          b = line->transform()->TransformPoint(b);
        }
        const engine::Vector3 sa = camera->WorldToScreenPoint(a), sb = camera->WorldToScreenPoint(b);
        if (sa.z <= 0 || sb.z <= 0) continue;
        AddLine(sa.x, h - sa.y, sb.x, h - sb.y, 1, c);
      }
      continue;
    }
    bool round = false;
    const engine::Bounds b = BoundsOf(*r, round);
    // The box's eight corners, projected; the shape covers their screen rectangle.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f, depth = 0;
    bool inFront = true;
    for (int i = 0; i < 8; ++i) {
      const engine::Vector3 corner(b.center.x + ((i & 1) ? b.extents.x : -b.extents.x),
                                   b.center.y + ((i & 2) ? b.extents.y : -b.extents.y),
                                   b.center.z + ((i & 4) ? b.extents.z : -b.extents.z));
      const engine::Vector3 s = camera->WorldToScreenPoint(corner);
      if (s.z <= 0) inFront = false;
      minX = std::min(minX, s.x);
      maxX = std::max(maxX, s.x);
      minY = std::min(minY, h - s.y);
      maxY = std::max(maxY, h - s.y);
    }
    if (!inFront) continue;
    depth = camera->WorldToScreenPoint(b.center).z;
    shapes.push_back(Shape{depth, SDL_FRect{minX, minY, std::max(maxX - minX, 1.0f), std::max(maxY - minY, 1.0f)},
                           round, ColorOf(*r)});
  }
  std::stable_sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) { return a.depth > b.depth; });
  for (const Shape& s : shapes) {
    Command& c = Add(Command::Kind::Shape, Edge(s.box.y), std::max(Edge(s.box.y + s.box.h), Edge(s.box.y) + 1));
    c.shape = s;
  }
  DrawParticles(*camera);
}

void FrameDrawer::DrawPaths(const engine::Camera& camera) {
  // Each spline of an active object as a band on the ground, a fixed width on the screen,
  // through points taken evenly along its length.
  const float h = ScreenHeight();
  const Pixel color = Raster::Pack(PathColor);
  const float width = std::max(3.0f, static_cast<float>(raster.width()) / 90);
  for (const spline::Spline* path : spline::Spline::All()) {
    const engine::GameObject* go = path->gameObject();
    if (go == nullptr || !go->activeInHierarchy() || path->pointCount() < 2) continue;
    const int steps = std::clamp(path->pointCount() * 6, 8, 256);
    engine::Vector3 last{};
    bool lastInFront = false;
    for (int i = 0; i <= steps; ++i) {
      const engine::Vector3 s = camera.WorldToScreenPoint(path->EvaluatePosition(static_cast<double>(i) / steps));
      const engine::Vector3 at(s.x, h - s.y, s.z);
      if (i > 0 && lastInFront && at.z > 0) AddLine(last.x, last.y, at.x, at.y, width, color);
      last = at;
      lastInFront = at.z > 0;
    }
  }
}

void FrameDrawer::DrawParticles(const engine::Camera& camera) {
  // A live effect as a few square sprites of its colour and size around its object, spreading
  // out over each particle's life; as many as the effect keeps alive, at most a dozen.
  const float h = ScreenHeight();
  for (const engine::ParticleSystem* effect : engine::ParticleSystem::Live()) {
    const engine::GameObject* go = effect->gameObject();
    if (go == nullptr || !go->activeInHierarchy() || !effect->IsAlive(false)) continue;
    const Pixel color = Raster::Pack(effect->startColor);
    if ((color >> 24) == 0) continue;
    const engine::Vector3 center = go->transform()->position();
    const engine::Vector3 c = camera.WorldToScreenPoint(center);
    if (c.z <= 0) continue;
    // Pixels per world unit at the effect's depth.
    const engine::Vector3 side = camera.WorldToScreenPoint(center + camera.transform()->right());
    const float unit = std::hypot(side.x - c.x, side.y - c.y);
    const float size = std::max(2.0f, effect->startSize * unit);
    const float life = std::max(effect->startLifetime, 0.01f);
    const int count = std::clamp(static_cast<int>(effect->emissionRateOverTime * life), 1, 12);
    for (int i = 0; i < count; ++i) {
      const float age = std::fmod(effect->time() / life + static_cast<float>(i) / static_cast<float>(count), 1.0f);
      const float angle = static_cast<float>(i) * 2.39996f;  // the golden angle: evenly spread
      const float reach = (0.3f + 1.7f * age) * size;
      const float x = c.x + std::cos(angle) * reach, y = h - c.y + std::sin(angle) * reach;
      Command& sprite = Add(Command::Kind::Box, Edge(y - size / 2), Edge(y + size / 2));
      sprite.box = SDL_FRect{x - size / 2, y - size / 2, size, size};
      sprite.color = color;
    }
  }
}

void FrameDrawer::FillShape(const Shape& s) {
  // Lit from above: the top quarter brighter than the colour, the bottom quarter darker. Each
  // row of pixels is one span: as wide as the box, or as the ellipse at the row's centre. A
  // shape smaller than a pixel still covers one.
  static constexpr float light[4] = {1.2f, 1.0f, 1.0f, 0.75f};
  Pixel bands[4];
  for (int band = 0; band < 4; ++band) bands[band] = Raster::Pack(Scaled(s.color, light[band]));
  if ((bands[1] >> 24) == 0) return;
  const float cx = s.box.x + s.box.w / 2, cy = s.box.y + s.box.h / 2, rx = s.box.w / 2, ry = s.box.h / 2;
  const int y0 = std::max(Edge(s.box.y), raster.clip().y0);
  int y1 = Edge(s.box.y + s.box.h);
  if (y1 <= Edge(s.box.y)) y1 = Edge(s.box.y) + 1;
  y1 = std::min(y1, raster.clip().y1);
  const int rectLeft = Edge(s.box.x), rectRight = std::max(Edge(s.box.x + s.box.w), rectLeft + 1);
  const float toBand = 4 / s.box.h;
  for (int y = y0; y < y1; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    const Pixel c = bands[std::clamp(static_cast<int>((yc - s.box.y) * toBand), 0, 3)];
    if (!s.round) {
      raster.FillSpan(y, rectLeft, rectRight, c);
      continue;
    }
    const float dy = (yc - cy) / ry;
    if (dy <= -1 || dy >= 1) continue;
    const float half = rx * std::sqrt(1 - dy * dy);
    const int left = Edge(cx - half);
    raster.FillSpan(y, left, std::max(Edge(cx + half), left + 1), c);
  }
}

namespace {
/// The pixels a rectangle covers on the screen (SDL coordinates, y down).
ClipRect ScreenRect(const engine::RectTransform& rect) {
  const std::array<engine::Vector3, 4> c = rect.GetWorldCorners();
  const float h = ScreenHeight();
  const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return ClipRect{Edge(minX), Edge(h - maxY), Edge(maxX), Edge(h - minY)};
}

ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  return ClipRect{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

/// Where `graphic` may draw: inside every rect mask above it and every scroll view's viewport.
ClipRect ClipOf(const engine::Graphic& graphic, ClipRect clip) {
  for (const engine::Transform* t = graphic.transform()->parent(); t != nullptr; t = t->parent()) {
    const engine::GameObject* go = t->gameObject();
    if (auto* mask = go->GetComponent<engine::RectMask2D>(); mask && mask->enabled())
      if (auto* rect = go->GetComponent<engine::RectTransform>()) clip = Intersect(clip, ScreenRect(*rect));
    if (auto* scroll = go->GetComponent<engine::ScrollRect>(); scroll && scroll->enabled()) {
      const engine::RectTransform* viewport = scroll->viewport.Get();
      if (viewport == nullptr) viewport = go->GetComponent<engine::RectTransform>();
      if (viewport) clip = Intersect(clip, ScreenRect(*viewport));
    }
  }
  return clip;
}
}  // namespace

void FrameDrawer::DrawUI() {
  const ClipRect screen{0, 0, raster.width(), raster.height()};
  for (engine::Canvas* canvas : engine::Canvas::SortedCanvases()) {
    const std::vector<engine::Graphic*> graphics = canvas->GraphicsInDrawOrder();
    // The cut-outs on this canvas: each cuts its rectangle out of the graphics under its parent
    // that are drawn before it (a dimming layer with a hole over what it spotlights). Its own
    // image is its shape only and is not drawn.
    cutouts.clear();
    for (size_t i = 0; i < graphics.size(); ++i)
      if (auto* unmask = graphics[i]->gameObject()->GetComponent<ui_effects::Unmask>();
          unmask && unmask->isActiveAndEnabled() && unmask->rectTransform())
        cutouts.push_back(Cutout{i, unmask->transform()->parent(), ScreenRect(*unmask->rectTransform())});
    for (size_t i = 0; i < graphics.size(); ++i) {
      const engine::Graphic& graphic = *graphics[i];
      if (std::any_of(cutouts.begin(), cutouts.end(), [&](const Cutout& c) { return c.index == i; })) continue;
      const ClipRect clip = ClipOf(graphic, screen);
      if (clip.Empty()) continue;
      pieces.clear();
      pieces.push_back(clip);
      for (const Cutout& c : cutouts) {
        if (c.index < i || c.parent == nullptr || !graphic.transform()->IsChildOf(c.parent)) continue;
        // Each piece minus the hole: the bands above and below it, and left and right of it.
        const size_t n = pieces.size();
        for (size_t k = 0; k < n; ++k) {
          const ClipRect r = pieces[k];
          const ClipRect hole = Intersect(r, c.hole);
          if (hole.Empty()) continue;
          pieces[k] = ClipRect{r.x0, r.y0, r.x1, hole.y0};
          pieces.push_back(ClipRect{r.x0, hole.y1, r.x1, r.y1});
          pieces.push_back(ClipRect{r.x0, hole.y0, hole.x0, hole.y1});
          pieces.push_back(ClipRect{hole.x1, hole.y0, r.x1, hole.y1});
        }
      }
      for (const ClipRect& piece : pieces)
        if (!piece.Empty()) DrawGraphic(graphic, piece);
    }
  }
}

FrameDrawer::Command& FrameDrawer::Add(Command::Kind kind, int top, int bottom, const ClipRect* clip) {
  Command& c = commands.emplace_back();
  c.kind = kind;
  c.clip = clip ? *clip : ClipRect{0, 0, raster.width(), raster.height()};
  c.top = std::max(top, c.clip.y0);
  c.bottom = std::min(bottom, c.clip.y1);
  return c;
}

void FrameDrawer::AddLine(float ax, float ay, float bx, float by, float width, Pixel color) {
  const float r = std::max(width, 1.0f) / 2 + 1;
  Command& c = Add(Command::Kind::Line, Edge(std::min(ay, by) - r), Edge(std::max(ay, by) + r) + 1);
  c.box = SDL_FRect{ax, ay, bx, by};
  c.width = width;
  c.color = color;
}

void FrameDrawer::Run(const Command& c) {
  switch (c.kind) {
    case Command::Kind::Shape:
      FillShape(c.shape);
      break;
    case Command::Kind::Line:
      raster.DrawLine(c.box.x, c.box.y, c.box.w, c.box.h, c.width, c.color);
      break;
    case Command::Kind::Box:
      raster.FillRect(Edge(c.box.x), Edge(c.box.y), Edge(c.box.x + c.box.w), Edge(c.box.y + c.box.h), c.color);
      break;
    case Command::Kind::Text:
      texts.Draw(raster, c.text->text, c.text->richText, c.text->fontSize, c.text->color, c.alpha, c.text->alignment,
                 c.box, c.width);
      break;
  }
}

void FrameDrawer::DrawGraphic(const engine::Graphic& graphic, const ClipRect& clip) {
  const engine::RectTransform* rect = graphic.rectTransform();
  if (rect == nullptr) return;
  const float alpha = engine::CanvasGroup::EffectiveAlpha(graphic.gameObject());
  if (alpha <= 0) return;
  const std::array<engine::Vector3, 4> c = rect->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const float h = ScreenHeight();
  const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  SDL_FRect box{minX, h - maxY, maxX - minX, maxY - minY};
  if (auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
    int top = 0, bottom = 0;
    // Lines wrap to the rectangle's own width (its scale, and its parents', left out).
    const float wrap = rect->rect().width;
    texts.Extent(text->text, text->richText, text->fontSize, text->color, text->alignment, box, wrap, top, bottom);
    Command& c = Add(Command::Kind::Text, top, bottom, &clip);
    c.text = text;
    c.alpha = alpha;
    c.box = box;
    c.width = wrap;
    return;
  }
  engine::Color color = graphic.color;
  color.a *= alpha;
  if (auto* image = dynamic_cast<const engine::Image*>(&graphic); image && image->type == engine::Image::Type::Filled) {
    const float fill = std::clamp(image->fillAmount(), 0.0f, 1.0f);
    if (image->fillMethod == engine::Image::FillMethod::Vertical) {
      // Filled from the bottom (origin 0) or from the top.
      const float kept = box.h * fill;
      if (image->fillOrigin == 0) box.y += box.h - kept;
      box.h = kept;
    } else {
      const float kept = box.w * fill;
      if (image->fillMethod == engine::Image::FillMethod::Horizontal && image->fillOrigin == 1) box.x += box.w - kept;
      box.w = kept;
    }
  }
  const Pixel packed = Raster::Pack(color);
  if ((packed >> 24) == 0 || !(box.w > 0) || !(box.h > 0)) return;
  Command& command = Add(Command::Kind::Box, Edge(box.y), Edge(box.y + box.h), &clip);
  command.box = box;
  command.color = packed;
}

}  // namespace render
