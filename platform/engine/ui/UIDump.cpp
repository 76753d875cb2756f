/*
 * Prints the UI hierarchy as indented text, one line per object with its name, rectangle and
 * recognised components. Line walks depth first and appends to a single string that is handed down
 * through the recursion. Canvases joins the trees of the canvases in the order SortedCanvases
 * returns them.
 */
#include "platform/engine/ui/UIDump.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"

namespace engine {

namespace {
// An off flag is still printed, as "!interactable" for example, so both states can be read from
// the dump.
std::string Flag(const char* name, bool on) { return on ? std::string(name) : std::string("!") + name; }

std::string Components(const GameObject& g) {
  std::string out;
  for (auto& c : g.AllComponents()) {
    if (c->IsDestroyed()) continue;
    std::string item;
    // The first matching cast decides the text, and a derived class matches its base, so the order
    // of these tests matters when a class is added.
    if (auto* canvas = dynamic_cast<const Canvas*>(c.get())) {
      item = fmt::format("Canvas order={}{}", canvas->sortingOrder, canvas->overrideSorting ? " override" : "");
    } else if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
      item = fmt::format("CanvasGroup alpha={:g} {} {}", group->alpha, Flag("interactable", group->interactable),
                         Flag("blocksRaycasts", group->blocksRaycasts));
    } else if (auto* graphic = dynamic_cast<const Graphic*>(c.get())) {
      // Dereferencing the pointer makes typeid report the object's real class, so a label shows as
      // Text and not as Graphic.
      std::string type = ShortTypeName(Demangle(typeid(*graphic).name()));
      item = type + " ";
      graphic->Describe(item);
    } else if (auto* toggle = dynamic_cast<const Toggle*>(c.get())) {
      item = fmt::format("Toggle {}{}", toggle->isOn() ? "on" : "off", toggle->interactable ? "" : " !interactable");
    } else if (auto* slider = dynamic_cast<const Slider*>(c.get())) {
      item = fmt::format("Slider value={:g}{}", slider->value(), slider->interactable ? "" : " !interactable");
    } else if (auto* button = dynamic_cast<const Button*>(c.get())) {
      item = button->interactable ? "Button" : "Button !interactable";
    } else if (dynamic_cast<const ScrollRect*>(c.get())) {
      item = "ScrollRect";
    } else if (dynamic_cast<const LayoutGroup*>(c.get())) {
      item = ShortTypeName(Demangle(typeid(*c).name()));
    } else {
      // Other component types are left out altogether, even when disabled.
      continue;
    }
    // IsBehaviour is tested first because the static_cast is valid only for a component that
    // really is a Behaviour.
    if (c->IsBehaviour() && !static_cast<const Behaviour*>(c.get())->enabled()) item += " (disabled)";
    out += " [" + item + "]";
  }
  return out;
}

void Line(const GameObject& g, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += g.name;
  // An inactive object ends its line here, so its rectangle, components and children are not
  // listed.
  if (!g.activeSelf()) {
    out += " (inactive)\n";
    return;
  }
  if (auto* r = RectTransform::Of(g.transform())) {
    std::array<Vector3, 4> c = r->GetWorldCorners();
    // Minimum and maximum over the corners give the enclosing box of a rotated rectangle. Corners
    // from (10, 20) to (110, 70) print as (10,20 100x50).
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    out += fmt::format(" ({:g},{:g} {:g}x{:g})", x0, y0, x1 - x0, y1 - y0);
  }
  out += Components(g);
  out += '\n';
  for (size_t i = 0; i < g.childCount(); ++i) Line(*g.GetChild(i), depth + 1, out);
}
}  // namespace

std::string UIDump::Tree(const GameObject* root) {
  std::string out;
  // A null root gives an empty string.
  if (root) Line(*root, 0, out);
  return out;
}

std::string UIDump::Canvases() {
  std::string out;
  for (Canvas* c : Canvas::SortedCanvases()) out += Tree(c->gameObject());
  return out;
}

}  // namespace engine
