#pragma once
// A screen-space overlay canvas: the root of a UI tree, filling the screen, in pixels.
//
// Draw order: canvases that draw on their own (root canvases, and nested ones with
// overrideSorting) are stacked by sortingOrder, lowest at the bottom, ties in the order they were
// enabled; inside one, elements are drawn in hierarchy order (depth first), so later siblings
// lie over earlier ones. A nested canvas without overrideSorting draws as part of its parent.
//
// Once a frame, after LateUpdate (and before a pointer hit test), the canvases are brought up to
// date (UpdateCanvases): root canvases take the screen size, the layouts that something marked
// are laid out again (LayoutRebuilder.h), and when content placed rect transforms or the screen
// changed size every rect transform's localPosition is brought in step.
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "Canvas";

  int sortingOrder = 0;
  /// A nested canvas with this set sorts by its own sortingOrder instead of drawing with its
  /// parent.
  bool overrideSorting = false;

  RectTransform* rectTransform() const;
  /// No enabled canvas above this one.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  /// Sorts and draws on its own (a root, or nested with overrideSorting).
  bool drawsOnItsOwn() const;

  /// The enabled graphics this canvas draws itself, bottom first (nested canvases that draw on
  /// their own are left out).
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  /// The same into `out` (cleared first), which keeps its capacity: a caller that holds its list
  /// across frames lists without allocating.
  void GraphicsInDrawOrder(std::vector<Graphic*>& out) const;

  /// Enabled canvases that draw on their own, bottom first.
  static std::vector<Canvas*> SortedCanvases();
  /// The same into `out` (cleared first; no allocation once it has the capacity).
  static void SortedCanvases(std::vector<Canvas*>& out);
  /// Brings every canvas up to date (see the top of this file).
  static void UpdateCanvases();
  /// Forgets every enabled canvas (a world reset).
  static void Reset();
  /// A rect transform moved to another parent (it or an ancestor): which canvases are roots is
  /// worked out again at the next update. Enabling and disabling a canvas does the same.
  static void HierarchyChanged();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
  }
};

}  // namespace engine
