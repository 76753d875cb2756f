/*
 * Collects what the current state shows on screen into one JSON object and writes it to a file.
 * Write records the screen size, then AddWorld adds renderers projected through the main camera
 * and AddUI adds graphics taken in draw order. Engine heights count up from the bottom, so y is
 * subtracted from the screen height on the way out. The state is read at the moment of the call,
 * so it has to be made while the objects still stand as they were drawn.
 */
#include "app/HostSceneReport.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "combat/player/PlayerActor.h"
#include "gameplay/chains/ChainUnitPart.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/LineRenderer.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/FrameDrawer.h"
#include "screens/level/LevelBar.h"

namespace app {

namespace {
// A box in screen pixels, y downwards: y0 is the top edge and y1 the bottom one.
struct Rect {
  float x0, y0, x1, y1;
};

// Starts from the first corner and widens over the others, so a turned or mirrored element gives
// its upright bounding box. World corners serve directly as screen pixels. On a screen 960 high, a
// corner at y 900 becomes 60.
Rect ScreenRect(const engine::RectTransform& rect) {
  const auto c = rect.GetWorldCorners();
  const float h = static_cast<float>(engine::Screen::height());
  Rect r{c[0].x, h - c[0].y, c[0].x, h - c[0].y};
  for (const engine::Vector3& p : c) {
    r.x0 = std::min(r.x0, p.x);
    r.x1 = std::max(r.x1, p.x);
    r.y0 = std::min(r.y0, h - p.y);
    r.y1 = std::max(r.y1, h - p.y);
  }
  return r;
}

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

nlohmann::json ColorJson(engine::Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

nlohmann::json RectJson(const Rect& r) { return nlohmann::json::array({r.x0, r.y0, r.x1, r.y1}); }

/// Each renderer of the world the picture shows: whose it is and where its middle projects.
void AddWorld(nlohmann::json& out) {
  // Both lists are set before the camera test, so a reader finds the keys even when there is
  // nothing in them.
  out["chainParts"] = nlohmann::json::array();
  out["player"] = nlohmann::json::array();
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  const float h = static_cast<float>(engine::Screen::height());
  for (engine::Renderer* r : engine::Renderer::Enabled()) {
    if (dynamic_cast<engine::LineRenderer*>(r) != nullptr) continue;
    const engine::GameObject* go = r->gameObject();
    const char* owner = nullptr;
    // The search takes in parents, so a renderer nested inside a part counts for it. One found
    // under both kinds goes to the chain.
    if (go->GetComponentInParent<ChainUnitPart>() != nullptr)
      owner = "chainParts";
    else if (go->GetComponentInParent<Core::Characters::PlayerActor>() != nullptr)
      owner = "player";
    if (owner == nullptr) continue;
    const engine::Vector3 s = camera->WorldToScreenPoint(render::FrameDrawer::ShownBounds(*r).center);
    // At zero or negative depth the point is not in front of the camera, and its x and y would
    // mark no place in the picture.
    if (s.z <= 0) continue;
    out[owner].push_back({{"name", go->name}, {"x", s.x}, {"y", h - s.y}, {"depth", s.z},
                          {"color", ColorJson(render::FrameDrawer::ShownColor(*r))}});
  }
}

/// The buttons whose image no later graphic overlaps (texts aside: a button's label is over
/// it), and the level bar's text.
void AddUI(nlohmann::json& out) {
  out["buttons"] = nlohmann::json::array();
  out["levelBar"] = nlohmann::json::array();
  std::vector<engine::Graphic*> graphics;
  for (engine::Canvas* canvas : engine::Canvas::SortedCanvases())
    for (engine::Graphic* g : canvas->GraphicsInDrawOrder()) graphics.push_back(g);
  for (size_t i = 0; i < graphics.size(); ++i) {
    engine::Graphic* g = graphics[i];
    const engine::GameObject* go = g->gameObject();
    if (g->rectTransform() == nullptr || engine::CanvasGroup::EffectiveAlpha(go) <= 0) continue;
    const Rect rect = ScreenRect(*g->rectTransform());
    if (auto* text = dynamic_cast<engine::Text*>(g)) {
      const auto* bar = go->GetComponentInParent<Core::UI::Level::LevelBar>();
      if (bar != nullptr && bar->levelText.Get() == text && !text->text.empty())
        out["levelBar"].push_back({{"rect", RectJson(rect)}, {"text", text->text}});
      // Texts end here whether reported or not, so they never reach the button test.
      continue;
    }
    if (dynamic_cast<engine::Image*>(g) == nullptr || go->GetComponent<engine::Button>() == nullptr) continue;
    // A see-through image blends with what lies behind it, so its own colour would not be the one
    // in the picture.
    if (g->color.a < 1 || engine::CanvasGroup::EffectiveAlpha(go) < 1) continue;
    // Looks only at graphics after this one, which are drawn over it. A partly transparent one
    // covers too, since it alters the colour; one with zero alpha does not.
    const bool covered = std::any_of(graphics.begin() + static_cast<std::ptrdiff_t>(i) + 1, graphics.end(),
                                     [&](const engine::Graphic* later) {
                                       return dynamic_cast<const engine::Text*>(later) == nullptr &&
                                              later->rectTransform() != nullptr &&
                                              later->color.a > 0 &&
                                              engine::CanvasGroup::EffectiveAlpha(later->gameObject()) > 0 &&
                                              Overlap(rect, ScreenRect(*later->rectTransform()));
                                     });
    if (covered) continue;
    out["buttons"].push_back({{"name", go->name}, {"rect", RectJson(rect)}, {"color", ColorJson(g->color)}});
  }
}
}  // namespace

bool HostSceneReport::Write(const std::string& path) {
  nlohmann::json out;
  out["screen"] = {engine::Screen::width(), engine::Screen::height()};
  AddWorld(out);
  AddUI(out);
  std::ofstream file(path, std::ios::trunc);
  file << out.dump(1) << "\n";
  file.close();
  // Tested after close, so that a failed open, write or final flush all show up in this one check.
  if (!file) {
    engine::Debug::LogError("The screenshot's scene \"" + path + "\" could not be written.");
    return false;
  }
  engine::Debug::Log("Screenshot scene written to \"" + path + "\".");
  return true;
}

}  // namespace app
