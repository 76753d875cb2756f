#include "platform/render/FrameDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Screen.h"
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
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace render {

namespace {
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(engine::Color c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

engine::Color Scaled(engine::Color c, float k) { return engine::Color(c.r * k, c.g * k, c.b * k, c.a); }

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

FrameDrawer::FrameDrawer(SDL_Renderer* target) : renderer(target), texts(target) {}

void FrameDrawer::Draw() {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const SDL_Color bg = ToSdl(Background);
  SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer);
  DrawWorld();
  DrawUI();
  texts.EndFrame();
}

void FrameDrawer::DrawWorld() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  const float h = ScreenHeight();
  shapes.clear();
  for (engine::Renderer* r : engine::Renderer::Enabled()) {
    if (auto* line = dynamic_cast<engine::LineRenderer*>(r)) {
      const SDL_Color c = ToSdl(ColorOf(*line));
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      for (int i = 1; i < line->positionCount(); ++i) {
        engine::Vector3 a = line->GetPosition(i - 1), b = line->GetPosition(i);
        if (!line->useWorldSpace) {
          a = line->transform()->TransformPoint(a);
          b = line->transform()->TransformPoint(b);
        }
        const engine::Vector3 sa = camera->WorldToScreenPoint(a), sb = camera->WorldToScreenPoint(b);
        if (sa.z <= 0 || sb.z <= 0) continue;
        SDL_RenderDrawLineF(renderer, sa.x, h - sa.y, sb.x, h - sb.y);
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
  for (const Shape& s : shapes) FillShape(s);
}

void FrameDrawer::FillRect(const SDL_FRect& box, engine::Color color) {
  const SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer, &box);
}

void FrameDrawer::FillShape(const Shape& s) {
  // Lit from above: the top quarter brighter than the colour, the bottom quarter darker. A round shape is filled one row of
  // pixels at a time, each row as wide as the ellipse there; rows are batched per band (filled
  // rectangles are what the software renderer draws fastest).
  static constexpr float light[4] = {1.2f, 1.0f, 1.0f, 0.75f};
  const float top = std::floor(s.box.y), bottom = std::ceil(s.box.y + s.box.h);
  const float cx = s.box.x + s.box.w / 2, cy = s.box.y + s.box.h / 2, rx = s.box.w / 2, ry = s.box.h / 2;
  const bool opaque = s.color.a >= 1;
  SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  for (int band = 0; band < 4; ++band) {
    const float from = std::max(top, s.box.y + s.box.h * static_cast<float>(band) / 4);
    const float to = std::min(bottom, s.box.y + s.box.h * static_cast<float>(band + 1) / 4);
    if (to <= from) continue;
    rows.clear();
    if (s.round) {
      for (float y = std::floor(from); y < to; y += 1) {
        const float dy = (y + 0.5f - cy) / ry;
        if (dy <= -1 || dy >= 1) continue;
        const float half = rx * std::sqrt(1 - dy * dy);
        rows.push_back(SDL_FRect{cx - half, y, 2 * half, 1});
      }
    } else {
      rows.push_back(SDL_FRect{s.box.x, from, s.box.w, to - from});
    }
    const SDL_Color c = ToSdl(Scaled(s.color, light[band]));
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectsF(renderer, rows.data(), static_cast<int>(rows.size()));
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void FrameDrawer::DrawUI() {
  for (engine::Canvas* canvas : engine::Canvas::SortedCanvases())
    for (engine::Graphic* graphic : canvas->GraphicsInDrawOrder()) DrawGraphic(*graphic);
}

void FrameDrawer::DrawGraphic(const engine::Graphic& graphic) {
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
    texts.Draw(text->text, text->richText, text->fontSize, text->color, alpha, text->alignment, box);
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
  FillRect(box, color);
}

}  // namespace render
